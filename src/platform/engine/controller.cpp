/*
 * Reads an animator's state machine from JSON into a Controller, turning the state and parameter
 * names that transitions use into indices. readController takes the clips and parameters first,
 * then each layer's states, and only then its default state and transitions, as those look up
 * names in what was read before. An unknown name or a missing required key throws, so a half-read
 * controller is not returned. loadController puts a cache in front.
 */
#include "platform/engine/controller.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/engine/json_asset.h"

namespace platform {
namespace engine {
namespace {

// Parameters and the values they are compared with are all integers, so true becomes 1 and false
// 0.
int toInteger(const Json& value) {
    return value.is_boolean() ? value.get<bool>() : value.get<int>();
}

std::size_t known(std::optional<std::size_t> index, const std::string& name) {
    if (!index) throw std::invalid_argument("unknown name \"" + name + '"');
    return *index;
}

std::size_t stateNamed(const Controller::Layer& layer, const Json& name) {
    return known(layer.findState(name.get<std::string>()), name);
}

// The clip may be left out, and stays null then, but a clip that is named must exist.
Controller::State readState(const std::string& name, const Json& record, const ClipSet& clips) {
    Controller::State state{name};
    if (record.contains("clip")) {
        const auto clip = clips.find(record["clip"]);
        if (clip == clips.end()) throw std::invalid_argument("unknown clip " + record["clip"].dump());
        state.clip = clip->second;
    }
    readKey(record, "loop", state.loop);
    readKey(record, "speed", state.speed);
    for (const Json& event : record.value("events", Json::array()))
        state.events.push_back({event.at("time"), {event.value("code", 0), event.value("name", "")}});
    // Events may stand in the file in any order; those with equal times keep the file's order.
    std::ranges::stable_sort(state.events, {}, &Controller::Event::time);
    return state;
}

Controller::Transition readTransition(const Json& record, const Controller& controller,
                                      const Controller::Layer& layer) {
    Controller::Transition transition{.to = stateNamed(layer, record.at("to"))};
    // The star stands for every state but the target, so it adds no transition from a state to
    // itself. With states 0, 1 and 2 and target 1, from becomes 0 and 2.
    if (record.at("from") == "*") {
        for (std::size_t state = 0; state < layer.states.size(); ++state)
            if (state != transition.to) transition.from.push_back(state);
    } else {
        for (const Json& name : record["from"]) transition.from.push_back(stateNamed(layer, name));
    }
    // Both keys fill the same list: a value of true under "unless" becomes the value 1 with equal
    // set to false.
    for (const auto& [key, equal] : {std::pair{"when", true}, {"unless", false}}) {
        if (!record.contains(key)) continue;
        for (const auto& [name, value] : record[key].items())
            transition.conditions.push_back(
                {known(controller.findParameter(name), name), toInteger(value), equal});
    }
    if (record.contains("exitTime")) transition.exitTime = record["exitTime"].get<float>();
    readKey(record, "blend", transition.blend);
    return transition;
}

AnimatorController readController(const Json& record) {
    auto controller = std::make_shared<Controller>();
    const ClipSet& clips = loadClips(record.at("clips").get<std::string>());
    // The first clip's targets serve the whole controller; without clips the list stays empty.
    if (!clips.empty()) controller->targets = *clips.begin()->second->targets;
    for (const auto& [name, value] : record.at("parameters").items()) {
        controller->parameters.push_back(name);
        controller->defaults.push_back(toInteger(value));
    }
    for (const Json& layerRecord : record.at("layers")) {
        // This reference holds only until the next layer is added, which may move the layers in
        // memory.
        Controller::Layer& layer = controller->layers.emplace_back();
        for (const auto& [name, state] : layerRecord.at("states").items())
            layer.states.push_back(readState(name, state, clips));
        layer.defaultState = stateNamed(layer, layerRecord.at("default"));
        for (const Json& transition : layerRecord.value("transitions", Json::array()))
            layer.transitions.push_back(readTransition(transition, *controller, layer));
    }
    return controller;
}

}  // namespace

std::optional<std::size_t> Controller::Layer::findState(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &State::name);
    // The index is the position in states, so it holds only while their order is unchanged.
    return state == states.end() ? std::nullopt : std::optional<std::size_t>(state - states.begin());
}

std::optional<std::size_t> Controller::findParameter(std::string_view name) const {
    const auto parameter = std::ranges::find(parameters, name);
    return parameter == parameters.end() ? std::nullopt
                                         : std::optional<std::size_t>(parameter - parameters.begin());
}

}  // namespace engine

AnimatorController loadController(std::string_view path) {
    static engine::AssetCache<AnimatorController> cache;
    return cache.get(path,
                     [&] { return engine::readJsonAsset(path, ".controller.json", engine::readController); });
}

}  // namespace platform
