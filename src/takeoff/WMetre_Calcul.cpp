// Quantity expressions of the entry row. User text is only ever read here,
// character by character: it reaches no script engine and no shell.
#include "takeoff/WMetre.h"

#include "app/Module1.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool EstOperateur(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/';
}

bool EstSigne(char c)
{
    return c == '+' || c == '-';
}

// The characters an expression may hold; every other one is dropped, so
// "1 200 kg" is 1200 and "3 x 4" is 34.
bool EstGarde(char c)
{
    return EstOperateur(c) || c == '.' || c == ',' || (c >= '0' && c <= '9') || c == '(' || c == ')';
}

// The value of a text without parentheses. The scan runs from the right: a
// chain of products and quotients collects in the factor and enters the sum
// at the "+" or "-" in front of it, which gives the precedence, and the
// operators of one level apply from left to right (7-2-1 is 4, 8/2*3 is 12).
double Valeur(std::string_view texte)
{
    // Every text gets an operator in front of its first term, so that a
    // leading "-" subtracts it; the "0" itself is never added.
    std::string w;
    w.reserve(texte.size() + 2);
    w += '0';
    if (texte.empty() || !EstSigne(texte.front()))
        w += '+';
    w += texte;
    // Positions count from 1, as the scan is easiest to check that way.
    auto at = [&w](std::int64_t i) { return w[static_cast<std::size_t>(i - 1)]; };

    double somme = 0;
    double facteur = 1;
    std::int64_t fin = static_cast<std::int64_t>(w.size());
    std::string operande;
    while (fin > 1) {
        // The character at fin itself is never the operator: the operand is
        // never empty.
        std::int64_t p = fin - 1;
        while (p >= 1 && !EstOperateur(at(p)))
            --p;
        operande.assign(w, static_cast<std::size_t>(p), static_cast<std::size_t>(fin - p));
        // A sign that follows an operator belongs to the operand: 2*-3 is
        // 2 times -3 and 10-(2-5) is 13, where reading the pair's left member
        // as the end of the operand before it made them -1 and 7.
        bool negatif = false;
        while (p >= 2 && EstSigne(at(p)) && EstOperateur(at(p - 1))) {
            negatif = negatif != (at(p) == '-');
            --p;
        }
        double v = platform::ParseNumber(operande);
        if (negatif)
            v = -v;
        const char operateur = p > 1 ? at(p) : '+';
        switch (operateur) {
        case '*': facteur = facteur * v; break;
        case '/': facteur = facteur / v; break;
        case '+':
            somme = somme + facteur * v;
            facteur = 1;
            break;
        default:
            somme = somme - facteur * v;
            facteur = 1;
            break;
        }
        fin = p - 1;
    }
    return somme;
}

} // namespace

std::string WMetre::Calc(const std::string& texte)
{
    return platform::ShortestText(Valeur(texte));
}

double WMetre::Evalue(const std::string& texte)
{
    std::string t;
    t.reserve(texte.size());
    for (char c : texte)
        if (EstGarde(c))
            t += c;

    // Parentheses from the innermost out: each pass puts the value of the
    // text before the first ")" in place of it and of its "(".
    for (std::size_t fermante = t.find(')'); fermante != std::string::npos; fermante = t.find(')')) {
        const auto c = static_cast<std::int64_t>(fermante) + 1;
        // The "(" looked for down to the second character; failing that the
        // pair opens at the first character, whatever it is, and a ")" that
        // is the first character opens before the text.
        std::int64_t ouvrante = c == 1 ? 0 : 1;
        for (std::int64_t k = c - 1; k >= 2; --k)
            if (t[static_cast<std::size_t>(k - 1)] == '(') {
                ouvrante = k;
                break;
            }
        const double v =
            Valeur(std::string_view(t).substr(static_cast<std::size_t>(ouvrante), static_cast<std::size_t>(c - 1 - ouvrante)));
        // An infinity or a NaN would not survive the trip through text: the
        // whole expression has no value, whatever surrounds the pair.
        if (!std::isfinite(v))
            return v;
        std::string suite = ouvrante >= 2 ? t.substr(0, static_cast<std::size_t>(ouvrante - 1)) : std::string();
        suite += platform::ShortestText(v);
        suite.append(t, static_cast<std::size_t>(c), std::string::npos);
        t = std::move(suite);
    }
    // The plain text of a finite value reads back as exactly that value, so
    // the value is taken without the trip through text.
    return Valeur(t);
}

std::string WMetre::Calcul(const std::string& texte, std::int64_t decimales)
{
    const double v = Evalue(texte);
    // A value that is not finite is shown for what it is, never as a number.
    if (!std::isfinite(v))
        return platform::ShortestText(v);
    return Module1::rtoa(v, decimales);
}
