/*
 * Turns the JSON description of an animation state machine into an AnimatorController in which
 * states and parameters are referred to by index instead of by name. The read order matters:
 * parameters and states come first, because the default state and the transitions look their names
 * up in the lists already filled. Problems gather in one shared reader while reading goes on, so a
 * single load can report several mistakes. A controller with a recorded problem is discarded
 * whole, and the caller gets null and the messages.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/AnimationFileReader.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/JsonFile.h"

namespace platform {

namespace {

using Reader = AnimationFileReader;
using Json = nlohmann::json;

void readStates(Reader& r, const Json& list, AnimatorController& c) {
    if (!r.isArray(list, "states")) return;
    // The default state index stays 0, which needs at least one state to point at.
    if (list.empty()) r.error("states", "a controller needs at least one state");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Reader::at("states", i);
        const Json& j = list[i];
        if (!r.isObject(j, where, {"name", "clip", "speed", "loop"})) continue;
        AnimatorController::State state;
        const Json* name = Reader::member(j, "name");
        if (!name) {
            r.error(where, "a state needs a \"name\"");
            continue;
        }
        if (!r.readName(*name, Reader::at(where, "name"), state.name)) continue;
        if (state.name == "*") {
            r.error(Reader::at(where, "name"), "\"*\" stands for any state and cannot name one");
            continue;
        }
        // Looked up before the state is added, so it cannot match itself. Names must be unique
        // because stateIndex returns the first match, and a second state of that name could never
        // be reached by a transition.
        if (c.stateIndex(state.name) >= 0) {
            r.error(Reader::at(where, "name"), "a second state named '" + state.name + "'");
            continue;
        }
        // From here on a bad field no longer skips the state. It is still added, so transitions
        // that name it do not raise further "no state named" errors.
        if (const Json* clip = Reader::member(j, "clip")) r.readName(*clip, Reader::at(where, "clip"), state.clip);
        if (const Json* speed = Reader::member(j, "speed")) {
            double s = 1;
            if (r.readNonNegative(*speed, Reader::at(where, "speed"), s)) state.speed = static_cast<float>(s);
        }
        // Left unset when the key is absent, which keeps "not given" distinct from an explicit
        // false.
        if (const Json* loop = Reader::member(j, "loop")) {
            bool l = false;
            if (r.readBool(*loop, Reader::at(where, "loop"), l)) state.loop = l;
        }
        c.states.push_back(std::move(state));
    }
}

// Resolves a state name to its index in `out`. "*" is accepted only with allowAny, which the
// "from" of a transition sets; for "to" and "defaultState" it is looked up like any name and
// fails, since readStates refuses a state called "*".
bool readStateName(Reader& r, const Json& j, const std::string& where, const AnimatorController& c, bool allowAny,
                   int& out) {
    std::string name;
    if (!r.readName(j, where, name)) return false;
    if (allowAny && name == "*") {
        out = AnimatorController::anyState;
        return true;
    }
    // A failed lookup leaves -1 in `out`, the same number as anyState. Callers must go by the
    // returned bool, or a misspelt "from" would turn into a transition from any state.
    out = c.stateIndex(name);
    if (out < 0) {
        r.error(where, "no state named '" + name + "'");
        return false;
    }
    return true;
}

// Goes on after a bad field so that the other fields are checked too. On false, `out` may be
// partly filled and must not be used.
bool readCondition(Reader& r, const Json& j, const std::string& where, const AnimatorController& c,
                   AnimatorController::Condition& out) {
    if (!r.isObject(j, where, {"parameter", "is", "value"})) return false;
    const Json* parameter = Reader::member(j, "parameter");
    const Json* is = Reader::member(j, "is");
    const Json* value = Reader::member(j, "value");
    if (!parameter || !is || !value) {
        r.error(where, "a condition needs \"parameter\", \"is\" and \"value\"");
        return false;
    }
    std::string name;
    bool ok = r.readName(*parameter, Reader::at(where, "parameter"), name);
    if (ok) {
        out.parameter = c.parameterIndex(name);
        if (out.parameter < 0) {
            r.error(Reader::at(where, "parameter"), "no parameter named '" + name + "'");
            ok = false;
        }
    }
    using Compare = AnimatorController::Compare;
    // The type is tested first because get<std::string>() throws on other JSON types. A non-string
    // such as 3 matches no operator and reaches the error below, where dump() prints it as written
    // in JSON.
    const std::string op = is->is_string() ? is->get<std::string>() : std::string();
    if (op == "equals") out.compare = Compare::Equals;
    else if (op == "notEquals") out.compare = Compare::NotEquals;
    else if (op == "greater") out.compare = Compare::Greater;
    else if (op == "less") out.compare = Compare::Less;
    else {
        r.error(Reader::at(where, "is"), "expected \"equals\", \"notEquals\", \"greater\" or \"less\", found " + is->dump());
        ok = false;
    }
    // The read stands left of && so that it runs, and can report, even when ok is already false.
    return r.readInteger(*value, Reader::at(where, "value"), out.value) && ok;
}

void readTransitions(Reader& r, const Json& list, AnimatorController& c) {
    if (!r.isArray(list, "transitions")) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Reader::at("transitions", i);
        const Json& j = list[i];
        if (!r.isObject(j, where, {"from", "to", "conditions", "atEnd", "fade"})) continue;
        AnimatorController::Transition t;
        const Json* from = Reader::member(j, "from");
        const Json* to = Reader::member(j, "to");
        if (!from || !to) {
            r.error(where, "a transition needs \"from\" and \"to\"");
            continue;
        }
        bool ok = readStateName(r, *from, Reader::at(where, "from"), c, true, t.from);
        // "to" is read before ok is tested, so a wrong "from" does not hide a wrong "to".
        ok = readStateName(r, *to, Reader::at(where, "to"), c, false, t.to) && ok;
        if (const Json* conditions = Reader::member(j, "conditions")) {
            const std::string cw = Reader::at(where, "conditions");
            if (r.isArray(*conditions, cw)) {
                // A bad condition marks the transition as failed, but the remaining ones are still
                // read for their errors.
                for (size_t k = 0; k < conditions->size(); ++k) {
                    AnimatorController::Condition condition;
                    if (readCondition(r, (*conditions)[k], Reader::at(cw, k), c, condition))
                        t.conditions.push_back(condition);
                    else ok = false;
                }
            } else ok = false;
        }
        if (const Json* atEnd = Reader::member(j, "atEnd")) ok = r.readBool(*atEnd, Reader::at(where, "atEnd"), t.atEnd) && ok;
        if (const Json* fade = Reader::member(j, "fade")) {
            double f = 0;
            if (r.readNonNegative(*fade, Reader::at(where, "fade"), f)) t.fade = static_cast<float>(f);
            else ok = false;
        }
        // Tested only while ok holds: if the sole condition failed to read, the list is empty too,
        // and this message would be misleading. An empty "conditions" array with "atEnd" false or
        // absent is refused here.
        if (ok && t.conditions.empty() && !t.atEnd) {
            r.error(where, "a transition needs conditions or \"atEnd\": true, or it would be taken at every frame");
            ok = false;
        }
        // Appending keeps file order, which decides which transition is tried first.
        if (ok) c.transitions.push_back(std::move(t));
    }
}

}  // namespace

bool AnimatorController::Condition::holds(int current) const {
    switch (compare) {
        case Compare::Equals: return current == value;
        case Compare::NotEquals: return current != value;
        case Compare::Greater: return current > value;
        case Compare::Less: return current < value;
    }
    // Reached only if compare holds a value outside the enum.
    return false;
}

int AnimatorController::stateIndex(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameterIndex(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const Json& data, const std::string& file,
                                                              std::vector<std::string>& errors) {
    Reader r(file);
    auto c = std::make_shared<AnimatorController>();
    c->name = file;
    if (r.isObject(data, "", {"parameters", "defaultState", "states", "transitions"})) {
        if (const Json* parameters = Reader::member(data, "parameters")) {
            if (!parameters->is_object())
                r.error("parameters", std::string("expected an object of integers by name, found ") +
                                          jsonTypeName(*parameters));
            else
                for (auto it = parameters->begin(); it != parameters->end(); ++it) {
                    // nlohmann::json iterates an object's keys in sorted order, so parameter
                    // indices follow the names and not the file: "b" then "a" in the file gives a
                    // = 0, b = 1. Adding a parameter can shift the others' indices, so look them
                    // up by name.
                    Parameter p{it.key(), 0};
                    if (p.name.empty()) r.error("parameters", "a parameter needs a name");
                    else if (r.readInteger(it.value(), Reader::at("parameters", it.key()), p.initial))
                        c->parameters.push_back(std::move(p));
                }
        }
        const Json* states = Reader::member(data, "states");
        if (!states) r.error("states", "a controller needs states");
        else readStates(r, *states, *c);
        // When absent, the index keeps its 0, the first state in the file.
        if (const Json* def = Reader::member(data, "defaultState")) {
            int index = 0;
            if (readStateName(r, *def, "defaultState", *c, false, index)) c->defaultState = index;
        }
        if (const Json* transitions = Reader::member(data, "transitions")) readTransitions(r, *transitions, *c);
    }
    // Messages are appended, so what the caller already had in `errors` stays.
    if (!r.ok()) {
        errors.insert(errors.end(), r.errors().begin(), r.errors().end());
        return nullptr;
    }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::parseText(const std::string& text, const std::string& file,
                                                                  std::vector<std::string>& errors) {
    auto data = JsonFile::parse(text, file, errors);
    // When the text is not valid JSON, parse is not reached and `errors` holds only what JsonFile
    // reported.
    return data ? parse(*data, file, errors) : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::load(const std::filesystem::path& file, std::string& error) {
    std::vector<std::string> errors;
    auto data = JsonFile::read(file, errors);
    auto c = data ? parse(*data, file.string(), errors) : nullptr;
    // `error` is written only on failure; after a success it keeps its old content, so test the
    // returned pointer instead.
    if (!c) error = AnimationFileReader::summary(errors);
    return c;
}

}  // namespace platform
