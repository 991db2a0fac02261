#include "service/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Dienst;

namespace {

Settings Read(std::vector<std::string_view> arguments) {
    return ReadSettings(arguments);
}

TEST(ServiceSettings, DefaultsAreTheLoopbackAndTheProgramsOwnFolder) {
    const Settings s = Read({});
    EXPECT_EQ(s.host, "127.0.0.1");
    EXPECT_EQ(s.port, 8080);
    EXPECT_FALSE(s.folder);
    EXPECT_TRUE(s.origins.empty());
    EXPECT_FALSE(s.watch);
}

TEST(ServiceSettings, OptionsAreReadWithOrWithoutEquals) {
    const Settings s =
        Read({"--map", "/srv/vem", "--adres=[::1]:9000", "--herkomst", "https://a.example.nl",
              "--herkomst=http://localhost:3000", "--verbindingen", "20000", "--stil", "5", "--volg"});
    EXPECT_EQ(s.folder, "/srv/vem");
    EXPECT_EQ(s.host, "::1");
    EXPECT_EQ(s.port, 9000);
    EXPECT_EQ(s.origins, (std::vector<std::string>{"https://a.example.nl", "http://localhost:3000"}));
    EXPECT_EQ(s.limits.maxConnections, 20000u);
    EXPECT_EQ(s.limits.idle, std::chrono::seconds(5));
    EXPECT_TRUE(s.watch);
    EXPECT_EQ(Read({"-V"}).mode, Mode::Version);
    EXPECT_EQ(Read({"-h"}).mode, Mode::Help);
}

TEST(ServiceSettings, WrongCommandLinesNameWhatIsWrong) {
    const std::pair<std::vector<std::string_view>, const char*> cases[] = {
        {{"--adres", "8080"}, "HOST:POORT"},
        {{"--adres", "127.0.0.1:99999"}, "--adres wil een getal van 0 tot en met 65535"},
        {{"--herkomst", "https://a.example.nl/pad"}, "zonder pad"},
        {{"--herkomst", "*"}, "--herkomst wil een herkomst"},
        {{"--verbindingen", "0"}, "--verbindingen wil een getal van 1"},
        {{"--map"}, "De optie --map wil een MAP."},
        {{"--volg=ja"}, "--volg neemt geen waarde"},
        {{"--poort", "1"}, "Onbekende optie of woord '--poort'"},
    };
    for (const auto& [arguments, message] : cases) {
        try {
            ReadSettings(arguments);
            ADD_FAILURE() << "accepted: " << message;
        } catch (const OptionError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(ServiceSettings, TheHelpAndTheManualPageNameEveryOption) {
    // The manual page writes a hyphen as "\-": the names are looked for without theirs.
    for (const std::string& text : {HelpText(), ManPage("1.0")})
        for (const char* option : {"map MAP", "adres HOST:POORT", "herkomst URL", "verbindingen N",
                                   "stil SECONDEN", "draden N", "volg"})
            EXPECT_NE(text.find(option), std::string::npos) << option;
}

} // namespace
