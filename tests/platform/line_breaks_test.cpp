#include "platform/line_breaks.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct BreakCase {
    const char* text;
    const char* expected;
};

const BreakCase kBreakCases[] = {
    // Windows line breaks become single newlines, one per break.
    {"a\r\n\r\nb\r\n", "a\n\nb\n"},
    // A lone carriage return still breaks the line.
    {"a\rb", "a\nb"},
    // Unix breaks pass unchanged.
    {"a\nb\n", "a\nb\n"},
    // A carriage return as the last character.
    {"a\r", "a\n"},
    // CR CR LF is two breaks, not one.
    {"a\r\r\nb", "a\n\nb"},
    // Multi-byte text around the breaks is untouched.
    {"运行时出错!\r\n\r\n错误信息：x\r\n", "运行时出错!\n\n错误信息：x\n"},
    // Nothing in, nothing out.
    {"", ""},
};

TEST(LineBreaks, BecomeNewlines) {
    for (const BreakCase& row : kBreakCases) {
        EXPECT_EQ(withNewlineBreaks(row.text), row.expected) << "for " << testing::PrintToString(row.text);
    }
}

}  // namespace
}  // namespace platform
