#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/text.h"

namespace playtest {

/// The words of a command, taken from the front. Taking a missing or unfit word throws.
class Words {
public:
    explicit Words(std::deque<std::string> words) : words_(std::move(words)) {}

    bool empty() const { return words_.empty(); }

    std::string text() {
        if (empty()) throw std::invalid_argument("a word is missing");
        std::string word = std::move(words_.front());
        words_.pop_front();
        return word;
    }
    double number() { return parsed(platform::parseDouble); }
    int integer() { return parsed(platform::parseInt); }
    double numberOr(double fallback) { return empty() ? fallback : number(); }

    /// Takes an option such as "--seed", and its value, from anywhere.
    std::optional<Words> option(const std::string& name) {
        const auto at = std::ranges::find(words_, name);
        if (at == words_.end()) return std::nullopt;
        if (at + 1 == words_.end()) throw std::invalid_argument(name + " needs a value");
        Words value({*(at + 1)});
        words_.erase(at, at + 2);
        return value;
    }

    void expectEnd() const {
        if (!empty()) throw std::invalid_argument("unexpected \"" + words_.front() + '"');
    }

private:
    template <class Number>
    Number parsed(std::optional<Number> (*parse)(std::string_view)) {
        const std::string word = text();
        if (const auto value = parse(word)) return *value;
        throw std::invalid_argument('"' + word + "\" is not a number");
    }

    std::deque<std::string> words_;
};

}  // namespace playtest
