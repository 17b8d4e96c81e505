/*
 * Holds the process-wide state behind the system functions: the setup, the configuration, the
 * device id, the opened links and the wish to quit. startSystem must come first, since the data
 * folder it stores is where loadConfig and deviceId look. Configuration is read in layers into one
 * map of strings, while the device id is loaded or made when first asked for. A bad configuration
 * file is fatal, but trouble with storing the id is logged and the run goes on.
 */
#include "platform/system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/config.h"
#include "platform/engine/player_files.h"
#include "platform/engine/services.h"
#include "platform/errors.h"
#include "platform/json.h"
#include "platform/random.h"

namespace platform {
namespace {

engine::Setup setup;
std::vector<std::string> opened;
// The transparent comparison lets lookups take a string_view without building a string.
std::map<std::string, std::string, std::less<>> configValues;
std::string knownDeviceId;
bool quitAsked = false;

void overlayConfig(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::readPlainFile(file);
    if (!text) throw FatalError(fmt::format("{} is not a file that can be read", file.string()));
    // Parsing is set to accept comments and not to throw. Malformed text gives a discarded value,
    // which the object check below turns into the FatalError.
    const Json values = Json::parse(*text, nullptr, false, true);
    if (!values.is_object()) throw FatalError(fmt::format("{} is not a JSON object", file.string()));
    // Strings are stored bare and other values as their JSON text, so both true and "true" satisfy
    // config::flag. A key already present is replaced.
    for (const auto& [key, value] : values.items())
        configValues[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

constexpr std::size_t kDeviceIdDigits = 32;

bool isDeviceId(std::string_view id) {
    // The digits pass as unsigned char because isxdigit is undefined for negative values.
    return id.size() == kDeviceIdDigits &&
           std::ranges::all_of(id, [](unsigned char digit) { return std::isxdigit(digit); });
}

/// Whole or not at all: a file cut short by a full disk would read as another id next time.
void saveDeviceId(const std::filesystem::path& file, const std::string& id) {
    const std::filesystem::path written = file.string() + ".new";
    std::error_code error;
    std::ofstream stream(written);
    stream << id << '\n';
    // Closing flushes the last bytes, so a full disk shows up in the stream state tested next.
    stream.close();
    if (stream) {
        // Renaming within one folder replaces the old file in a single step, so a reader finds
        // either the old id or the new one.
        std::filesystem::rename(written, file, error);
        if (!error) return;
    }
    log(fmt::format("Cannot keep the device id in {}{}", file.string(), error ? ": " + error.message() : ""));
    // Reached on failure only. The error code overload keeps a failed removal from throwing.
    std::filesystem::remove(written, error);
}

void keepDamaged(const std::filesystem::path& file) {
    std::error_code error;
    // Looks at the entry itself rather than through a link, so a dangling link is moved aside too.
    // At a first launch there is nothing here and nothing is logged.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return;
    const std::filesystem::path kept = engine::nameForDamaged(file);
    std::filesystem::rename(file, kept, error);
    if (error)
        log(fmt::format("{} is damaged, and cannot be moved to {}: {}", file.string(), kept.string(),
                        error.message()));
    else
        log(fmt::format("{} is damaged. It is kept as {}, and a new one is made.", file.string(),
                        kept.string()));
}

/// Made up at the first launch and kept with the profile, so that it tells nothing about the machine.
std::string loadOrMakeDeviceId() {
    const std::filesystem::path file = setup.dataFolder / "device-id";
    std::string id;
    // Extraction takes the first word, which drops the newline saveDeviceId wrote. A missing or
    // unreadable file reads as empty text and fails here.
    if (std::istringstream(engine::readPlainFile(file).value_or("")) >> id && isDeviceId(id)) return id;
    keepDamaged(file);
    // A rejected word may still be in id, and the new digits are appended.
    id.clear();
    Random random(setup.seed ^ std::hash<std::string>{}(setup.dataFolder.string()));
    // Eight rounds of four digits make the 32 that isDeviceId demands. Zero padding keeps small
    // numbers at full width: 0x2a becomes 002a.
    for (std::size_t i = 0; i < kDeviceIdDigits / 4; ++i)
        id += fmt::format("{:04x}", random.range(0, 0x10000));
    saveDeviceId(file, id);
    return id;
}

}  // namespace

// Clears what an earlier start left behind, except the configuration, which loadConfig resets. A
// data folder that can't be made is only logged.
void engine::startSystem(const Setup& newSetup) {
    setup = newSetup;
    opened.clear();
    knownDeviceId.clear();
    quitAsked = false;
    std::error_code error;
    std::filesystem::create_directories(setup.dataFolder, error);
    if (error) log(fmt::format("Cannot make {}: {}", setup.dataFolder.string(), error.message()));
}

// The file among the assets is required. The one in the data folder is optional and overrides it
// key by key, but if present it must be valid as well. Values from config::set are lost here.
void engine::loadConfig() {
    configValues.clear();
    overlayConfig(assetFolder() / "config.json");
    std::error_code unreadable;
    if (std::filesystem::exists(dataFolder() / "config.json", unreadable))
        overlayConfig(dataFolder() / "config.json");
}

const std::filesystem::path& engine::assetFolder() {
    // Found from the running executable, so the working directory doesn't matter. Worked out once
    // and kept.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

bool engine::quitRequested() {
    return quitAsked;
}

// An unknown key and one set to an empty string look the same to the caller.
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

// The scheme must match in lower case; other links are refused and not recorded. An accepted link
// is recorded before the opener runs, even if that then fails, and without an opener the answer is
// true.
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
// Just raises a flag that quitRequested reports; the caller carries on after this returns.
void quit() {
    quitAsked = true;
}

void log(std::string_view line) {
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

}  // namespace platform
