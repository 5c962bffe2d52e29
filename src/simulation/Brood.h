#pragma once
// The dragon's nest, egg and brood act.
namespace pq {
class Brood {};
}  // namespace pq
