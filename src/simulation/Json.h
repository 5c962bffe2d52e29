#pragma once
// Strict reading and checked writing of saved records. Reading checks each
// value's kind itself (nlohmann's get<> would silently convert 1.5 to 1);
// writing refuses non-finite numbers, which the library would turn into null.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pq {

using Json = nlohmann::ordered_json;

// Raised when a record cannot be read or written.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace record {

// Required fields: throw RecordError when missing or of the wrong kind.
const Json& field(const Json& object, std::string_view key);
double number(const Json& object, std::string_view key);
int64_t integer(const Json& object, std::string_view key);
uint64_t unsignedInteger(const Json& object, std::string_view key);
bool boolean(const Json& object, std::string_view key);
std::string text(const Json& object, std::string_view key);
const Json& array(const Json& object, std::string_view key);
const Json& object(const Json& object, std::string_view key);

// Optional fields: absent or null give none.
bool present(const Json& object, std::string_view key);
std::optional<double> optionalNumber(const Json& object, std::string_view key);
std::optional<int64_t> optionalInteger(const Json& object, std::string_view key);
std::optional<std::string> optionalText(const Json& object, std::string_view key);

// Elements of arrays.
double number(const Json& value);
int64_t integer(const Json& value);
void requireObject(const Json& value);

// Writing: a number that is not finite fails the whole write.
Json finite(double value);
// A list of ids as an array of integers.
Json integers(const std::vector<int64_t>& values);

}  // namespace record
}  // namespace pq
