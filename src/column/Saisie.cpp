/*
 * Reads numbers typed into text fields. Nombre parses a field and reports a failure through Refus.
 * Entier builds on Nombre and also demands a whole value of at least mini and at most 2^53. Each
 * refusal returns std::nullopt only after the user has seen the message.
 */
#include "column/Saisie.h"

#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/TextField.h"

#include <cmath>

namespace Saisie {

std::optional<double> Nombre(const platform::TextField& champ, const std::string& libelle)
{
    const std::optional<double> valeur = platform::ParseTypedNumber(champ.Text());
    if (!valeur)
        Refus("Le champ \u00ab " + libelle + " \u00bb ne contient pas un nombre");
    return valeur;
}

std::optional<std::int64_t> Entier(const platform::TextField& champ, const std::string& libelle, std::int64_t mini)
{
    const std::optional<double> valeur = Nombre(champ, libelle);
    // Nombre has already shown its refusal, so no second message is given here.
    if (!valeur)
        return std::nullopt;
    // Counts beyond 2^53 are refused with the fractions: no real column has
    // them, and a double no longer tells such whole numbers apart.
    constexpr double kMaxi = 9007199254740992.0;
    // A fraction fails the floor test: 2.5 floors to 2 and is refused.
    if (*valeur != std::floor(*valeur) || *valeur < static_cast<double>(mini)) {
        Refus("\u00ab " + libelle + " \u00bb doit \u00eatre un nombre entier d'au moins " + std::to_string(mini));
        return std::nullopt;
    }
    if (*valeur > kMaxi) {
        Refus("\u00ab " + libelle + " \u00bb est trop grand");
        return std::nullopt;
    }
    // The value is whole and at most 2^53, so the conversion is exact.
    return static_cast<std::int64_t>(*valeur);
}

void Refus(const std::string& phrase)
{
    platform::MessageBox(phrase + " \u2026!");
}

} // namespace Saisie
