// Quantity expressions of the entry row. User text is only ever read here,
// character by character: it reaches no script engine and no shell.
#include "takeoff/WMetre.h"

#include "platform/Numbers.h"
#include "shared/Module1.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    // Parentheses from the innermost out: each pass puts the value of the
    // text before the first ")" in place of it and of its "(". Everything
    // before that ")" has been resolved already, so one pass over the text
    // does them all, in time that grows with the text and not with its square
    // (a field may hold thousands of parentheses).
    std::string t; // the text resolved so far, without a ")"
    t.reserve(texte.size());
    // Where each "(" from the second character on stands in t, leftmost
    // first: the last one is the "(" that a ")" looks for.
    std::vector<std::size_t> ouvrantes;
    for (char c : texte) {
        if (!EstGarde(c))
            continue;
        if (c != ')') {
            if (c == '(' && !t.empty())
                ouvrantes.push_back(t.size());
            t += c;
            continue;
        }
        // The "(" looked for down to the second character; failing that the
        // pair opens at the first character, whatever it is, and a ")" that
        // is the first character opens before the text.
        std::size_t garde = 0;    // characters kept before the pair
        std::size_t interieur = 0; // where the text inside the pair starts
        if (!ouvrantes.empty()) {
            garde = ouvrantes.back();
            interieur = garde + 1;
            ouvrantes.pop_back();
        } else if (!t.empty()) {
            interieur = 1;
        }
        const double v = Valeur(std::string_view(t).substr(interieur));
        // An infinity or a NaN would not survive the trip through text: the
        // whole expression has no value, whatever surrounds the pair.
        if (!std::isfinite(v))
            return v;
        t.resize(garde);
        t += platform::ShortestText(v);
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
