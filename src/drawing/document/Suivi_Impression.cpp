/*
 * Keeps the one progress provider in a function-local static. Courant calls it when it is set, and
 * otherwise hands back a shared progress whose every call does nothing.
 */
#include "drawing/document/Suivi_Impression.h"

#include <utility>

namespace {

class Suivi_Muet : public Suivi_Impression {
public:
    void Montre() override {}
    void Nombre_Pages(std::int64_t) override {}
    void Page(std::int64_t) override {}
    void Ferme() override {}
};

Suivi_Impression::Fournisseur& Actuel()
{
    static Suivi_Impression::Fournisseur provider;
    return provider;
}

} // namespace

Suivi_Impression& Suivi_Impression::Courant()
{
    if (const Fournisseur& provider = Actuel())
        return provider();
    static Suivi_Muet muet;
    return muet;
}

Suivi_Impression::Fournisseur Suivi_Impression::Remplace(Fournisseur provider)
{
    return std::exchange(Actuel(), std::move(provider));
}
