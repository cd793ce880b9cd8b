// The texts of the runtime's error box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

inline constexpr const char* kErrorCaption = "错误";
inline constexpr const char* kTemplatesUnreadable = "载入窗口模板数据段出错!";
inline constexpr const char* kStartWindowFailed = "载入启动窗口失败";
inline constexpr const char* kWindowNotLoaded = "未载入欲访问窗口组件所在的窗口";
inline constexpr const char* kUnitWindowGone = "指定窗口尚未载入";
inline constexpr const char* kNoSuchUnit = "指定窗口或窗口组件不存在或尚未载入";
inline constexpr const char* kRemainderByZero = "不能求余数于零";

// The library's name, then the function's.
std::string formatDllNotFound(std::string_view library, std::string_view function);
// The text of a numbered error; empty for a number the runtime does not know.
std::string numberedErrorText(std::int32_t number);
std::string formatAllocationFailure(std::int32_t byteCount);
// "运行时出错!", then the number and the text where there are ones, with CR LF breaks.
std::string errorBoxText(std::optional<std::int32_t> number, const std::string& text);

}  // namespace rt
