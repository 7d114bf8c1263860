/*
 * Turns tav's command line into a CAppOptions. ParseAppOptions walks the arguments once, sending
 * the values of --node and --size through ParseKey and ParseSize. It stops at the first argument
 * it cannot take, leaving a message in m_strError and keeping whatever fields were set so far, so
 * callers check m_strError before using anything else.
 */
#include "app/AppOptions.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// A key as tav-cli tree prints it (0x%08X) or in decimal.
bool ParseKey(const std::string& text, uint32_t& key) {
    char* end = nullptr;
    // Base 0 lets strtoull read the 0x form as well as decimal: "0x0000002A" and "42" both give
    // 42.
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    // The empty check is needed because on an empty string strtoull leaves end at the start, whose
    // '\0' would otherwise pass.
    if (text.empty() || *end != '\0' || value > 0xFFFFFFFFull) return false;
    key = static_cast<uint32_t>(value);
    return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    // "1280x800" gives 1280 and 800; width must lie in 200..10000 and height in 150..10000.
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width >= 200 && height >= 150 &&
           width <= 10000 && height <= 10000;
}

}  // namespace

CAppOptions ParseAppOptions(int argc, const char* const* argv) {
    CAppOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Checked before reading the value, so --size given as the last argument reports an error
        // instead of reading past argv.
        const bool hasValue = i + 1 < argc;
        if (arg == "--screenshot" || arg == "--node" || arg == "--size" || arg == "--help-topic") {
            if (!hasValue) {
                options.m_strError = std::string(arg) + ": нужно значение";
                return options;
            }
            const std::string value = argv[++i];
            if (arg == "--screenshot") {
                options.m_strScreenshot = value;
            } else if (arg == "--help-topic") {
                options.m_strHelpTopic = value;
            } else if (arg == "--node") {
                uint32_t key = 0;
                if (!ParseKey(value, key)) options.m_strError = "--node: неверный ключ узла " + value;
                options.m_nNode = key;
            } else if (!ParseSize(value, options.m_nWidth, options.m_nHeight)) {
                options.m_strError = "--size: ожидается ШИРИНАxВЫСОТА, например 1280x800";
            }
        } else if (arg.size() > 1 && arg.front() == '-' && arg != "-") {
            // Options the toolkit itself takes (-platform, -style ...) pass through.
            if (arg.rfind("-platform", 0) == 0 || arg.rfind("-style", 0) == 0) {
                // The toolkit option's value is skipped too, so it is not taken for the project.
                ++i;
                continue;
            }
            options.m_strError = "неизвестный параметр " + std::string(arg);
        } else if (options.m_strProject.empty()) {
            // The first bare argument, a lone "-" included, is the project; any further one is an
            // error.
            options.m_strProject = arg;
        } else {
            options.m_strError = "лишний параметр " + std::string(arg);
        }
        if (!options.m_strError.empty()) return options;
    }
    return options;
}
