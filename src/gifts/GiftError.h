#pragma once
// The one error of every gift operation, each case with its fixed message for
// the player; and the cancellation of an image build, which shows nothing.
// Raised by the gift rules, shown by the gift dialogs.
#include <exception>
#include <string_view>

namespace pq {

class GiftError : public std::exception {
public:
    enum class Case {
        noEgg, occupied, busy, selfGift, duplicate, invalid, read, exists, write, save, rollback,
        recovery, package
    };

    explicit GiftError(Case kind) : kind_(kind) {}
    Case kind() const { return kind_; }
    const char* what() const noexcept override;
    bool operator==(const GiftError& other) const { return kind_ == other.kind_; }

private:
    Case kind_;
};

std::string_view message(GiftError::Case kind);

// The player cancelled the image build.
struct GiftCancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

}  // namespace pq
