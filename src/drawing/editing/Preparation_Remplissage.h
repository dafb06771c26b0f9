#pragma once
// The shapes a hatch or a texture fill works on, made from the selection:
// the selected shapes themselves, and polygons made from copies of the
// selected lines (joined into chains) and rounded rectangles. The fill is
// counted on these, as it will be laid, and the copies can be taken back
// before anything is laid, leaving the document as it was. The copies are
// counted with their memory before the first is made, and held against the
// fill's bound until they are taken back.
#include <cstdint>
#include <vector>

class WDessin;

class Preparation_Remplissage {
public:
    // Splits doc's selection and makes the copies; the selection is left
    // empty, its flags cleared.
    explicit Preparation_Remplissage(WDessin& doc);

    // The shapes in the order they are filled: the selected shapes from the
    // last selected, then the copies.
    const std::vector<std::int64_t>& Bords() const { return bords_; }

    // The copies removed, the selection list and every flag as they were.
    void Annule();

    // The copies removed once the fills are made: the textures after them
    // move down.
    void Termine();

private:
    // The selection split and the copies made.
    void Separe();
    // The copies' memory given back to the count they were counted under.
    void Rend();

    WDessin& doc_;
    std::int64_t depart_;
    std::int64_t prepare_ = 0;
    std::vector<std::int64_t> bords_;
    std::vector<std::int64_t> selection_;
    std::int64_t nbSelected_;
    std::vector<bool> flags_;
    // The serie of the count the copies were counted under (0: none), and
    // how many entries of memory.
    std::uint64_t compte_ = 0;
    double tenues_ = 0;
};
