#pragma once
// The numbers typed in the column's windows, taken only when they are numbers
// a column can have; a refusal tells the user which field to mend, in a
// message of the program's form.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class TextField;
}

namespace Saisie {

// The field's number (0 for a blank field), or std::nullopt once the user
// was told that the field named `libelle` holds no number.
std::optional<double> Nombre(const platform::TextField& champ, const std::string& libelle);

// The field's number when it is a whole number of at least `mini`; otherwise
// std::nullopt, once the user was told so.
std::optional<std::int64_t> Entier(const platform::TextField& champ, const std::string& libelle, std::int64_t mini);

// Shows a refusal: the sentence, then the ellipsis and "!" of the program's
// messages.
void Refus(const std::string& phrase);

} // namespace Saisie
