#include "rules/errors/MErrorHandler.h"
#include "rules/platform/Platform.h"

#include <QLoggingCategory>
#include <new>
#include <utility>
#include <vemkern/VemError.h>

namespace {
Q_LOGGING_CATEGORY(lcQuiet, "vem.quiet", QtWarningMsg)
}

namespace MErrorHandler {

void RaiseError(int32_t number, const std::string& description, const std::string& moduleText,
                const std::string& procedureText, const std::string& message) {
    std::string source = std::string(kAppTitle) + "." + moduleText + "." + procedureText;
    std::string text = description + "\r\n" + source;
    if (!message.empty())
        text += "\r\n\t" + message;
    throw vemkern::VemError(number, source, text);
}

CaughtError Caught(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const vemkern::VemError& e) {
        return {e.Number(), e.Description()};
    } catch (const std::bad_alloc&) {
        return {7, "Out of memory"};
    } catch (const std::exception& e) {
        return {kErrInternal, e.what()};
    } catch (...) {
        return {kErrInternal, "Unknown error"};
    }
}

void NoteQuietEnd(const char* why, std::exception_ptr error) {
    const CaughtError caught = Caught(std::move(error));
    qCDebug(lcQuiet).noquote() << why << "| Fout" << caught.number << caught.description.c_str();
}

void ShowUnhandledError(const CaughtError& error) {
    ShowMessage("Fout " + std::to_string(error.number) + ":\r\n" + error.description, MsgButtons::Ok,
                MsgIcon::Critical);
}

} // namespace MErrorHandler
