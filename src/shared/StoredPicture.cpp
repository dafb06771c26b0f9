/*
 * Loads a picture on demand through a replaceable loader and keeps the result. Each of the three
 * accessors owns one function-local StoredPicture, built on its first call.
 */
#include "shared/StoredPicture.h"

#include "platform/Picture.h"

StoredPicture::StoredPicture(std::string resourceName, Loader loader)
    : name_(std::move(resourceName))
    , loader_(loader ? std::move(loader) : Loader(&platform::Picture::FromResource))
{
}

std::shared_ptr<platform::Picture> StoredPicture::Get()
{
    // A null result leaves cache_ empty, so the next Get calls the loader again.
    if (!cache_)
        cache_ = loader_(name_);
    return cache_;
}

std::shared_ptr<platform::Picture> Logo_png()
{
    static StoredPicture picture("Logo.png");
    return picture.Get();
}

std::shared_ptr<platform::Picture> Marque_png()
{
    static StoredPicture picture("Marque.png");
    return picture.Get();
}

std::shared_ptr<platform::Picture> Fleche_png()
{
    static StoredPicture picture("Fleche.png");
    return picture.Get();
}
