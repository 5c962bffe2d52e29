/*
 * Turns parsed JSON into plain C++ values and back, throwing RecordError where the library would
 * convert silently. Each keyed reader goes through field, which demands an object holding the key,
 * and the kind is checked before get<>. The optional readers ask present first and then call the
 * strict reader, so a value of the wrong kind still throws. field, array and object return
 * references into the caller's document, which must outlive them.
 */
#include "simulation/Json.h"

#include <cmath>
#include <limits>

namespace pq::record {
namespace {

[[noreturn]] void fail(std::string_view key, std::string_view why) {
    throw RecordError("\"" + std::string(key) + "\": " + std::string(why));
}

}  // namespace

void requireObject(const Json& value) {
    if (!value.is_object()) throw RecordError("a record is not an object");
}

const Json& field(const Json& object, std::string_view key) {
    requireObject(object);
    auto it = object.find(key);
    if (it == object.end()) fail(key, "missing");
    return *it;
}

double number(const Json& value) {
    if (!value.is_number()) throw RecordError("not a number");
    return value.get<double>();
}

int64_t integer(const Json& value) {
    // Unsigned values come first because is_number_integer is true for them too, and get<int64_t>
    // would wrap a large one to a negative number. 9223372036854775807 passes; one more throws.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            throw RecordError("integer out of range");
        return static_cast<int64_t>(value.get<uint64_t>());
    }
    if (!value.is_number_integer()) throw RecordError("not an integer");
    return value.get<int64_t>();
}

double number(const Json& object, std::string_view key) {
    const Json& v = field(object, key);
    if (!v.is_number()) fail(key, "not a number");
    return v.get<double>();
}

int64_t integer(const Json& object, std::string_view key) {
    // The element overload knows no key, so its error is caught and thrown again with the key in
    // front.
    try {
        return integer(field(object, key));
    } catch (const RecordError& e) {
        fail(key, e.what());
    }
}

uint64_t unsignedInteger(const Json& object, std::string_view key) {
    const Json& v = field(object, key);
    // A non-negative integer parses as unsigned; negatives and fractions do not.
    if (!v.is_number_unsigned()) fail(key, "not an unsigned integer");
    return v.get<uint64_t>();
}

bool boolean(const Json& object, std::string_view key) {
    const Json& v = field(object, key);
    if (!v.is_boolean()) fail(key, "not a Boolean");
    return v.get<bool>();
}

std::string text(const Json& object, std::string_view key) {
    const Json& v = field(object, key);
    if (!v.is_string()) fail(key, "not a string");
    return v.get<std::string>();
}

const Json& array(const Json& object, std::string_view key) {
    const Json& v = field(object, key);
    if (!v.is_array()) fail(key, "not an array");
    return v;
}

const Json& object(const Json& object, std::string_view key) {
    const Json& v = field(object, key);
    if (!v.is_object()) fail(key, "not an object");
    return v;
}

bool present(const Json& object, std::string_view key) {
    requireObject(object);
    auto it = object.find(key);
    // A null counts as absent, so the optional readers give none for it instead of a wrong-kind
    // error.
    return it != object.end() && !it->is_null();
}

std::optional<double> optionalNumber(const Json& object, std::string_view key) {
    if (!present(object, key)) return std::nullopt;
    return number(object, key);
}

std::optional<int64_t> optionalInteger(const Json& object, std::string_view key) {
    if (!present(object, key)) return std::nullopt;
    return integer(object, key);
}

std::optional<std::string> optionalText(const Json& object, std::string_view key) {
    if (!present(object, key)) return std::nullopt;
    return text(object, key);
}

Json finite(double value) {
    if (!std::isfinite(value)) throw RecordError("a number is not finite");
    return Json(value);
}

Json integers(const std::vector<int64_t>& values) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json out = Json::array();
    for (int64_t v : values) out.push_back(v);
    return out;
}

}  // namespace pq::record
