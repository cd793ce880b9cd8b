/*
 * Builds the runtime's error texts: a fixed one for each known error number, ones filled in with a
 * byte count or with library and function names, and the error box's full text.
 */
#include "runtime/error_texts.h"

namespace rt {

std::string numberedErrorText(std::int32_t number) {
    switch (number) {
    case 1: return "数组成员引用下标超出定义范围";
    case 4: return "数组成员引用下标必须大于等于1";
    case 6: return "调用DLL命令后发现堆栈错误";
    default: return {};
    }
}

std::string formatAllocationFailure(std::int32_t byteCount) {
    return "分配 " + std::to_string(byteCount) + " 字节内存失败!";
}

std::string formatDllNotFound(std::string_view library, std::string_view function) {
    return "无法找到指定DLL库文件“" + std::string(library) + "”中的输出命令“" + std::string(function) + "”";
}

std::string errorBoxText(std::optional<std::int32_t> number, const std::string& text) {
    // The number and text sections are each left out when absent or empty.
    std::string box = "运行时出错!\r\n\r\n";
    if (number) box += "错误代码：" + std::to_string(*number) + "\r\n\r\n";
    if (!text.empty()) box += "错误信息：" + text + "\r\n";
    return box;
}

}  // namespace rt
