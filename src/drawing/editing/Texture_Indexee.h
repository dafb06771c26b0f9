#pragma once
// The texture under construction indexed by the position of its pairs
// while a fill's shapes cut their insides out of it one after the other:
// each cut that erases only a shape's inside reads the pairs near the shape
// (Geometrie::Index_Paires), not every pair laid, and the arrays are closed
// up once, after the last cut, into what cutting them one by one would
// have left. Any other cut made meanwhile closes them up first.
#include "drawing/geometry/Index_Paires.h"

#include <cstddef>
#include <memory>

class Texture_Indexee {
public:
    // Indexes WDModule1::GTabx and GTaby for coupes cuts to come: not for
    // fewer than kCoupes, nor when an index is already open or the arrays
    // are not whole pairs.
    explicit Texture_Indexee(std::size_t coupes);
    // Laying the index and closing the arrays up after weigh some five
    // plain scans of the pairs (a visit each, and some 8 bytes a pair at
    // 50 ns a word): fewer cuts are made by the plain scan, which costs no
    // more.
    static constexpr std::size_t kCoupes = 8;
    // Closes the arrays up without counting: as a refusal passes, what
    // they hold is taken back after.
    ~Texture_Indexee();
    Texture_Indexee(const Texture_Indexee&) = delete;
    Texture_Indexee& operator=(const Texture_Indexee&) = delete;

    // The open index, or none; its grid laid again where the cuts have
    // made many more pieces than it was laid for.
    static Geometrie::Index_Paires* Ouverte();

    // Closes the arrays up, each slot counted as a pair visited, and the
    // open index.
    static void Ferme();

private:
    std::size_t coupes_ = 0;
    std::unique_ptr<Geometrie::Index_Paires> index_;
    static inline Texture_Indexee* ouverte_ = nullptr;
};
