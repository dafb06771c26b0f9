#pragma once
// What the fill benches share: a new document, its every object selected,
// the shapes they fill, the process's processor time, and a run in a child
// process of its own.
#include "drawing/document/WDessin.h"
#include "drawing/objects/Objet_Dessin.h"
#include "platform/PageSetup.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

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

// A round polygon of n vertices of radius r about (cx, cy).
inline void Ronde(WDessin& doc, double cx, double cy, double r, int n)
{
    doc.Add_Polygon(cx + r, cy, 1, 7, 0, false);
    for (int i = 1; i <= n; ++i)
        doc.Add_PointToPolygon(cx + r * std::cos(2 * M_PI * i / n), cy + r * std::sin(2 * M_PI * i / n));
}

// A comb 1 000 points wide: a back 100 high and dents teeth 900 long, each
// as wide as the gap after it.
inline void Peigne(WDessin& doc, int dents)
{
    const double pas = 1000.0 / dents;
    doc.Add_Polygon(0, 0, 1, 7, 0, false);
    doc.Add_PointToPolygon(1000, 0);
    for (int k = dents; k-- > 0;) {
        const double x = pas * k;
        doc.Add_PointToPolygon(x + pas, 100);
        doc.Add_PointToPolygon(x + pas / 2, 100);
        doc.Add_PointToPolygon(x + pas / 2, 1000);
        doc.Add_PointToPolygon(x, 1000);
    }
    doc.Add_PointToPolygon(0, 0);
}

// A plan of etages floors side by side, 70 shapes a floor in the order a
// draftsman draws them: the walls' outer face, 12 rooms (the walls' inner
// faces, 15 thick), 20 columns where the walls cross, 15 doors swinging
// into the rooms, and a stair of 21 steps in its cage. Filled whole, each
// floor's walls take the fill, cut by everything else on the floor.
inline void Plan_Etages(WDessin& doc, int etages)
{
    constexpr double kLong = 1200;
    constexpr double kLarge = 800;
    constexpr double kMur = 15;
    constexpr double kPiece_x = (kLong - 5 * kMur) / 4;
    constexpr double kPiece_y = (kLarge - 4 * kMur) / 3;
    for (int k = 0; k < etages; ++k) {
        const double x0 = (kLong + 200) * k;
        doc.Add_Rect(x0, 0, x0 + kLong, kLarge, 1, 7, 0, false);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 4; ++i) {
                const double x = x0 + kMur + (kPiece_x + kMur) * i;
                const double y = kMur + (kPiece_y + kMur) * j;
                doc.Add_Rect(x, y, x + kPiece_x, y + kPiece_y, 1, 7, 0, false);
            }
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 5; ++i) {
                const double x = x0 + (kPiece_x + kMur) * i;
                const double y = (kPiece_y + kMur) * j;
                doc.Add_Rect(x - 4, y - 4, x + kMur + 4, y + kMur + 4, 1, 7, 0, false);
            }
        // Each door hinged at a room's corner, on its lower wall.
        for (int p = 0; p < 15; ++p) {
            const int i = p % 4;
            const int j = p / 4 % 3;
            const double x = x0 + kMur + (kPiece_x + kMur) * i + 30 + 60 * (p / 12);
            const double y = kMur + (kPiece_y + kMur) * j;
            doc.Add_Arc(x, y, 45, 0, 90, 1, 7, 0, false);
        }
        // The stair's cage in the last room, its steps across it.
        const double cx = x0 + kLong - kMur - kPiece_x + 40;
        const double cy = kLarge - kMur - kPiece_y + 20;
        const double haut = kPiece_y - 40;
        doc.Add_Polygon(cx, cy, 1, 7, 0, false);
        doc.Add_PointToPolygon(cx + 120, cy);
        doc.Add_PointToPolygon(cx + 120, cy + haut);
        doc.Add_PointToPolygon(cx, cy + haut);
        doc.Add_PointToPolygon(cx, cy);
        for (int m = 0; m < 21; ++m) {
            const double y = cy + haut * m / 21;
            doc.Add_Rect(cx + 5, y + 1, cx + 115, y + haut / 21 - 1, 1, 7, 0, false);
        }
    }
}

// A square plate of side cote pierced with trous x trous round holes, half
// as wide as their spacing.
inline void Plaque_Percee(WDessin& doc, double cote, int trous)
{
    doc.Add_Rect(0, 0, cote, cote, 1, 7, 0, false);
    const double pas = cote / trous;
    for (int j = 0; j < trous; ++j)
        for (int i = 0; i < trous; ++i) {
            const double x = pas * (i + 0.25);
            const double y = pas * (j + 0.25);
            doc.Add_Oval(x, y, x + pas / 2, y + pas / 2, 1, 7, 0, false);
        }
}

// Runs mesure in a child process of its own, so that a fill's peak size is
// its alone and what it leaves behind dies with it: what it measured, and
// the child's resource use in fils; nothing when the child failed.
template <class Mesure>
std::optional<Mesure> En_Enfant(const std::function<Mesure()>& mesure, rusage& fils)
{
    static_assert(std::is_trivially_copyable_v<Mesure>);
    int tube[2];
    if (pipe(tube) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        const Mesure m = mesure();
        const bool ecrit = write(tube[1], &m, sizeof m) == static_cast<ssize_t>(sizeof m);
        _exit(ecrit ? 0 : 1);
    }
    close(tube[1]);
    Mesure m{};
    const bool lu = pid > 0 && read(tube[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m);
    close(tube[0]);
    int status = 0;
    if (pid > 0)
        wait4(pid, &status, 0, &fils);
    if (!lu || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return m;
}
