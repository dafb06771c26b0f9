/*
 * Installs the count that steps report to and returns the one it replaced.
 */
#include "drawing/base/Compte_Travail.h"

#include <utility>

namespace Compte_Travail {

Compteur* Ecoute(Compteur* compteur)
{
    return std::exchange(detail::compteur, compteur);
}

} // namespace Compte_Travail
