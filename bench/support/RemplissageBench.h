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
