#pragma once
// What the fill benches share: a new document, its every object selected,
// and the process's processor time.
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/PageSetup.h"

#include <ctime>
#include <cstdint>
#include <memory>

inline std::shared_ptr<WDessin> Document()
{
    auto doc = WDessin::Create();
    doc->MyPSetup = std::make_shared<platform::PageSetup>();
    doc->Init_Dessin();
    return doc;
}

inline void Tout_Selectionne(WDessin& doc)
{
    doc.Liste_Selected = {0};
    for (std::int64_t i = 1; i <= doc.Dim_Liste; ++i) {
        doc.Liste_Objet[static_cast<std::size_t>(i)]->Selected = true;
        doc.Liste_Selected.push_back(i);
    }
    doc.NbSelected = doc.Dim_Liste;
}

inline double Processeur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
