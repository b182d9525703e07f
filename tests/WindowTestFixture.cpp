/*
 * Starts the clock on a reset fake desktop before each test and ends it afterwards.
 */
#include "WindowTestFixture.h"

void WindowTest::SetUp() {
  desktop.Reset();
  SetUpDesktop();
  InitializeUnit1();
  scope_ = std::make_unique<ApplicationScope>();
  Application->Initialize();
  Application->CreateForm(&Form1);
  Form1->Show();  // as Application->Run does first
  form = desktop.FirstForm();
  ASSERT_NE(form, nullptr);
  label = desktop.LabelOf(form);
  ASSERT_NE(label, nullptr);
}

void WindowTest::TearDown() {
  // Does nothing the second time, when a test has already called TearDown itself.
  scope_.reset();
  Form1 = nullptr;
}

void WindowTest::AnswerQuery(std::optional<std::string> typed) {
  // Captures by value because the queued answer outlives this call.
  desktop.queryAnswers.push_back([typed](const headless::QueryShown&) { return typed; });
}
