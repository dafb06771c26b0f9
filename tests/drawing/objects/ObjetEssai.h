#pragma once
// A drawing object for tests of the base class and the document: it records
// the operations that reach its handlers and can be told to fail in one.
#include "drawing/objects/Objet_Dessin.h"
#include "platform/RuntimeErrors.h"

#include <cstdint>
#include <string>
#include <vector>

class ObjetEssai : public Objet_Dessin {
public:
    // The box, as a creator's Min_Max would leave it.
    ObjetEssai& Boite(double minX, double minY, double maxX, double maxY)
    {
        Min_x = minX;
        Min_y = minY;
        Max_x = maxX;
        Max_y = maxY;
        return *this;
    }

    void Dessine(platform::Graphics&, std::int64_t xo, std::int64_t yo, double zoom) override
    {
        Calls.push_back("Dessine " + std::to_string(xo) + " " + std::to_string(yo) + " " + Num(zoom));
    }

    std::vector<std::string> Calls;
    // The operation whose handler throws an index error.
    std::string Fails;

protected:
    void Event_DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t, std::int64_t, double,
                         bool redraw) override
    {
        Calls.push_back("Deplace " + Num(dx) + " " + Num(dy) + (redraw ? " redraw" : "") + (g ? " g" : ""));
        FailIf("Deplace");
    }
    double Event_DoLongueur_Objet(double factor) override
    {
        FailIf("Longueur_Objet");
        return 10 * factor;
    }
    void Event_DoMin_Max() override { FailIf("Min_Max"); }
    std::string Contexte_Erreur(std::string_view operation) const override
    {
        // Min_Max reports nothing itself, as in the object classes.
        if (operation == "Min_Max")
            return {};
        return "ObjetEssai:" + std::string(operation);
    }

private:
    void FailIf(const char* operation)
    {
        if (Fails == operation)
            throw platform::OutOfBoundsException();
    }
    static std::string Num(double v)
    {
        std::string s = std::to_string(v);
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
        return s;
    }
};
