#pragma once
// Functions of system DLLs looked up when first needed: those that newer Windows have and older
// ones lack, and those that would load a DLL at every start for a rarely used item.
#include "System.h"

namespace win32 {

// A function of a system DLL, loading the DLL if the program has not; nullptr where this Windows
// lacks either.
template <typename Function>
Function* Lookup(const char* dll, const char* name) {
  HMODULE module = GetModuleHandleA(dll);
  if (!module) module = LoadLibraryA(dll);
  if (!module) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace win32
