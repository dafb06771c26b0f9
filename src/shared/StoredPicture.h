#pragma once
// A picture stored with the application, loaded on first use and then kept.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Picture;
}

class StoredPicture {
public:
    using Loader = std::function<std::shared_ptr<platform::Picture>(const std::string&)>;

    // The default loader reads the application's resources.
    explicit StoredPicture(std::string resourceName, Loader loader = {});

    // The picture, or nullptr while it cannot be loaded (tried again at the
    // next call).
    std::shared_ptr<platform::Picture> Get();

private:
    std::string name_;
    Loader loader_;
    std::shared_ptr<platform::Picture> cache_;
};

// The three pictures: the product logo, the maker's small mark and the load arrow.
std::shared_ptr<platform::Picture> Logo_png();
std::shared_ptr<platform::Picture> Marque_png();
std::shared_ptr<platform::Picture> Fleche_png();
