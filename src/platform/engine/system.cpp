#include "platform/system.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "platform/config.h"
#include "platform/engine/services.h"
#include "platform/errors.h"
#include "platform/json.h"
#include "platform/random.h"

namespace platform {
namespace {

engine::Setup setup;
std::vector<std::string> opened;
std::map<std::string, std::string, std::less<>> configValues;
std::string knownDeviceId;
bool quitAsked = false;

void overlayConfig(const std::filesystem::path& file) {
    std::ifstream stream(file);
    const Json values = Json::parse(stream, nullptr, false, true);
    if (!values.is_object())
        throw FatalError(fmt::format("{} is missing or is not a JSON object", file.string()));
    for (const auto& [key, value] : values.items())
        configValues[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

/// Made up at the first launch and kept with the profile, so that it tells nothing about the machine.
std::string loadOrMakeDeviceId() {
    const std::filesystem::path file = setup.dataFolder / "device-id";
    std::string id;
    if (std::ifstream(file) >> id) return id;
    Random random(setup.seed ^ std::hash<std::string>{}(setup.dataFolder.string()));
    for (int i = 0; i < 8; ++i) id += fmt::format("{:04x}", random.range(0, 0x10000));
    std::ofstream(file) << id << '\n';
    return id;
}

}  // namespace

void engine::startSystem(const Setup& newSetup) {
    setup = newSetup;
    opened.clear();
    knownDeviceId.clear();
    quitAsked = false;
    std::error_code error;
    std::filesystem::create_directories(setup.dataFolder, error);
    if (error) log(fmt::format("Cannot make {}: {}", setup.dataFolder.string(), error.message()));
}

void engine::loadConfig() {
    configValues.clear();
    overlayConfig(assetFolder() / "config.json");
    std::error_code unreadable;
    if (std::filesystem::exists(dataFolder() / "config.json", unreadable))
        overlayConfig(dataFolder() / "config.json");
}

const std::filesystem::path& engine::assetFolder() {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

bool engine::quitRequested() {
    return quitAsked;
}

std::string config::text(std::string_view key) {
    const auto entry = configValues.find(key);
    return entry == configValues.end() ? "" : entry->second;
}

bool config::flag(std::string_view key) {
    return text(key) == "true";
}
void config::set(std::string_view key, std::string value) {
    configValues[std::string(key)] = std::move(value);
}

int screenWidth() {
    return setup.screenWidth;
}
int screenHeight() {
    return setup.screenHeight;
}
std::string systemLanguage() {
    return setup.language;
}
std::string deviceModel() {
    return "Linux desktop";
}
std::string appVersion() {
    return BRANKVEL_VERSION;
}
const std::filesystem::path& dataFolder() {
    return setup.dataFolder;
}

std::string deviceId() {
    if (knownDeviceId.empty()) knownDeviceId = loadOrMakeDeviceId();
    return knownDeviceId;
}

bool openUrl(const std::string& url) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "sms:", "market:"};
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); }))
        return false;
    opened.push_back(url);
    return !setup.urlOpener || setup.urlOpener(url);
}

const std::vector<std::string>& openedUrls() {
    return opened;
}
void quit() {
    quitAsked = true;
}

void log(std::string_view line) {
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

}  // namespace platform
