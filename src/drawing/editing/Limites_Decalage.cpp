/*
 * Refuses an offset whose copy counts pass a fixed bound, and tells the user why.
 */
#include "drawing/editing/Limites_Decalage.h"

#include "platform/MessageBox.h"

namespace Limites_Decalage {

namespace {

constexpr double kParObjet = 100000;
constexpr double kCopies = 1000000;
constexpr double kSommets = 10000000;

} // namespace

bool Copies_Trop_Nombreuses(double parObjet, double copies, double sommets)
{
    const char* message = nullptr;
    // The bounds are checked in this order, and only the first one passed is reported; a count
    // equal to its bound is accepted.
    if (parObjet > kParObjet)
        message = "D\u00e9calage impossible : un objet aurait plus de cent mille copies.";
    else if (copies > kCopies)
        message = "D\u00e9calage impossible : ces copies donneraient plus d'un million d'objets.";
    else if (sommets > kSommets)
        message = "D\u00e9calage impossible : ces copies donneraient plus de dix millions de sommets.";
    if (!message)
        return false;
    platform::MessageBox(message);
    return true;
}

} // namespace Limites_Decalage
