#pragma once
// Component properties that read like fields and act on being set: Label1->Caption = "0:1" stores
// the text and repaints the label.
#include <functional>
#include <utility>

template <class T>
class Property {
 public:
  explicit Property(T initial = T{}, std::function<void()> changed = {})
      : value_(std::move(initial)), changed_(std::move(changed)) {}
  Property(const Property&) = delete;

  Property& operator=(T value) {
    value_ = std::move(value);
    if (changed_) changed_();
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  const T& operator()() const { return value_; }
  const T* operator->() const { return &value_; }

  // Sets the value without acting on it; for the component that owns the property.
  void Store(T value) { value_ = std::move(value); }
  void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  T value_;
  std::function<void()> changed_;
};

template <class T, class U>
bool operator==(const Property<T>& property, const U& value) {
  return property() == value;
}

// A read-only property computed on each read, such as a window handle made on first use.
template <class T>
class Getter {
 public:
  explicit Getter(std::function<T()> get) : get_(std::move(get)) {}
  Getter(const Getter&) = delete;
  Getter& operator=(const Getter&) = delete;
  operator T() const { return get_(); }
  T operator()() const { return get_(); }

 private:
  std::function<T()> get_;
};
