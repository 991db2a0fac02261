#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// How vem-dienst is started: its program folder, its address, the origins whose pages may
// call it, and the limits that keep one client from holding the service.
namespace Dienst {

struct Limits {
    size_t maxQuery = 200;                 // characters of q
    int32_t maxSuggestions = 50;           // max= of /v1/suggesties
    int32_t maxRows = 1000;                // max= of /v1/zoek
    size_t maxBatch = 100;                 // answers in one POST /v1/coderen
    size_t maxAnswer = 1000;               // characters of one answer
    size_t maxTarget = 2048;               // bytes of the request line's target
    size_t maxHeader = 8 * 1024;           // bytes of the request's header
    size_t maxBody = 64 * 1024;            // bytes of the request's body
    size_t maxConnections = 4096;          // open connections; one more is answered 503 and closed
    std::chrono::milliseconds idle{10000}; // to receive the whole next request on a connection
};

enum class Mode { Serve, Help, Version, Man };

struct Settings {
    Mode mode = Mode::Serve;
    std::optional<std::string> folder; // --map; the program's own folder when not given
    std::string host = "127.0.0.1";
    uint16_t port = 8080;
    std::vector<std::string> origins; // --herkomst: origins whose pages may call and embed the service
    unsigned threads = 0;             // --draden; 0: one per processor
    bool watch = false;               // --volg: load the folder again when its files change
    Limits limits;
};

// A command line that cannot be run; the message is Dutch and names what is wrong.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Throws OptionError.
Settings ReadSettings(std::span<const std::string_view> arguments);

std::string HelpText();
std::string VersionText(std::string_view version);
std::string ManPage(std::string_view version);

} // namespace Dienst
