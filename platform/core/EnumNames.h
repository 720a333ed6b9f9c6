/*
 * Keeps one process-wide table of names and numbers per enumeration type, filled by declare and
 * read by the other methods. Values are stored as long long so that one map serves every type.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

// Names of an enumeration's values, so that scene data can write them by name.
class EnumNames {
public:
    template <class E>
    static void declare(std::initializer_list<std::pair<const char*, E>> values) {
        auto& table = tables()[std::type_index(typeid(E))];
        // Declaring a type again replaces its table instead of adding to it.
        table.clear();
        for (auto& [name, value] : values) table.emplace_back(name, static_cast<long long>(value));
    }

    template <class E>
    static std::optional<long long> parse(const std::string& name) {
        for (auto& [n, v] : table<E>())
            if (n == name) return v;
        return std::nullopt;
    }
    template <class E>
    static bool has(long long value) {
        for (auto& [n, v] : table<E>())
            if (v == value) return true;
        return false;
    }
    template <class E>
    static std::string name(E value) {
        // If two names share a value, the first declared wins; a value without a name comes out as
        // its number, such as 7 as "7".
        for (auto& [n, v] : table<E>())
            if (v == static_cast<long long>(value)) return n;
        return std::to_string(static_cast<long long>(value));
    }
    template <class E>
    static bool declared() {
        return tables().count(std::type_index(typeid(E))) != 0;
    }
    template <class E>
    static std::string list() {
        std::string out;
        for (auto& [n, v] : table<E>()) out += (out.empty() ? "" : ", ") + n;
        return out;
    }

private:
    using Table = std::vector<std::pair<std::string, long long>>;
    static std::map<std::type_index, Table>& tables();
    template <class E>
    static const Table& table() {
        // A type never declared reads as an empty table, and looking it up does not make declared
        // true.
        static const Table empty;
        auto it = tables().find(std::type_index(typeid(E)));
        return it == tables().end() ? empty : it->second;
    }
};

}  // namespace platform
