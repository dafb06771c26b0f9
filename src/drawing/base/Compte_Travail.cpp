#include "drawing/base/Compte_Travail.h"

#include <utility>

namespace Compte_Travail {

Ecouteur Ecoute(Ecouteur ecouteur)
{
    return std::exchange(detail::ecouteur, ecouteur);
}

} // namespace Compte_Travail
