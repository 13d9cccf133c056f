/*
 * Runs the built game as a separate process and reads back what it printed and stored.
 * HeadlessGame prepares the arguments, RunLoomique runs the binary through the shell with its
 * output caught in temporary files, and DumpPrefs starts it once more on the same data folder to
 * print the prefs that StoredInt and StoredText look up. Unusable data is recorded as a test
 * failure and gives an empty result, so the test goes on and has to check what it got.
 */
#include "support/game_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {
namespace {

std::string Quote(const std::string& arg) {
    std::string q = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped one and
    // opens them again: it's becomes 'it'\''s'.
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value under key, or nullptr after a failure naming the missing key.
const nlohmann::json* Stored(const nlohmann::json& prefs, std::string_view key) {
    if (prefs.is_object()) {
        const auto found = prefs.find(key);
        if (found != prefs.end()) return &*found;
    }
    ADD_FAILURE() << "missing stored key " << key;
    return nullptr;
}

}  // namespace

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "loomique-test-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, which is why pattern is a modifiable
    // string.
    path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(path_, ec);
}

ProcessResult RunLoomique(const std::vector<std::string>& args) {
    TempDir capture;
    std::string command = Quote(LOOMIQUE_BINARY);
    for (const std::string& a : args) command += " " + Quote(a);
    const auto out = capture.path() / "out";
    const auto err = capture.path() / "err";
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(command.c_str());
    ProcessResult result;
    // Normal exit codes run from 0 to 255, so -1 cannot be mistaken for one.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Both files have to be read before capture goes out of scope and removes its folder.
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

nlohmann::json DumpPrefs(const std::filesystem::path& dataFolder) {
    const ProcessResult r = RunLoomique({"--data-dir", dataFolder.string(), "--dump-prefs"});
    if (r.exitCode != 0) {
        ADD_FAILURE() << "--dump-prefs exited " << r.exitCode << ": " << r.err;
        return nlohmann::json::object();
    }
    // With exceptions turned off, bad input gives a discarded value, which the object check below
    // rejects.
    nlohmann::json prefs = nlohmann::json::parse(r.out, nullptr, false);
    if (!prefs.is_object()) {
        ADD_FAILURE() << "--dump-prefs printed no JSON object: " << r.out;
        return nlohmann::json::object();
    }
    return prefs;
}

std::optional<int> StoredInt(const nlohmann::json& prefs, std::string_view key) {
    const nlohmann::json* value = Stored(prefs, key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_number_integer()) {
        ADD_FAILURE() << "stored key " << key << " holds " << value->dump() << ", not a number";
        return std::nullopt;
    }
    return value->get<int>();
}

std::optional<std::string> StoredText(const nlohmann::json& prefs, std::string_view key) {
    const nlohmann::json* value = Stored(prefs, key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) {
        ADD_FAILURE() << "stored key " << key << " holds " << value->dump() << ", not text";
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::vector<std::string> HeadlessGame(const TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--fixed-dt",  "0.0166", "--data-dir",
                                     dir.str(),    "--log-level", "warn"};
    // Extra arguments follow the defaults.
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<nlohmann::json> AnalyticsLines(const TempDir& dir) {
    // A missing file yields no lines and no failure, so tests have to check the count themselves.
    std::ifstream in(dir.path() / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_object())
            lines.push_back(std::move(parsed));
        else
            ADD_FAILURE() << "analytics line is not a JSON object: " << line;
    }
    return lines;
}

}  // namespace testing_support
