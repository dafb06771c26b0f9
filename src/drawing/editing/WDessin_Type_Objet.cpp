// The kind tags of the drawing objects.
#include "drawing/document/WDessin.h"

#include "drawing/objects/Objet_Arc.h"
#include "drawing/objects/Objet_Line.h"
#include "drawing/objects/Objet_Oval.h"
#include "drawing/objects/Objet_Picture.h"
#include "drawing/objects/Objet_Polygon.h"
#include "drawing/objects/Objet_RRect.h"
#include "drawing/objects/Objet_Rect.h"
#include "drawing/objects/Objet_Spline.h"
#include "drawing/objects/Objet_String.h"
#include "drawing/objects/Objet_Texture.h"

namespace {

template <class T>
bool Est(const Objet_Dessin* objet)
{
    return dynamic_cast<const T*>(objet) != nullptr;
}

} // namespace

std::string WDessin::Return_Type_Objet(const Objet_Dessin* objet)
{
    // None of the ten classes derives from another, so the order only
    // follows the callers' habit.
    if (Est<Objet_Line>(objet))
        return "O_Line";
    if (Est<Objet_Rect>(objet))
        return "O_Rect";
    if (Est<Objet_Oval>(objet))
        return "O_Oval";
    if (Est<Objet_RRect>(objet))
        return "O_RRect";
    if (Est<Objet_String>(objet))
        return "O_String";
    if (Est<Objet_Arc>(objet))
        return "O_Arc";
    if (Est<Objet_Polygon>(objet))
        return "O_Polygon";
    if (Est<Objet_Spline>(objet))
        return "O_Spline";
    if (Est<Objet_Picture>(objet))
        return "O_Picture";
    if (Est<Objet_Texture>(objet))
        return "O_Texture";
    return "";
}
