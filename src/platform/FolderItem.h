#pragma once
// A location of a file or folder, which may or may not exist. A plain value:
// it holds the path only and looks at the disk when asked.
#include <optional>
#include <string>

namespace platform {

class FolderItem {
public:
    enum Which { Preferences, Documents, Application, UserData };

    // The path is made absolute (against the current folder) and clean.
    explicit FolderItem(const std::string& path);

    // Where the user's preferences are kept; created when missing.
    static FolderItem PreferencesFolder();
    static FolderItem DocumentsFolder();
    // The folder of the program's executable.
    static FolderItem ApplicationFolder();
    // Where the program keeps data of its own for this user; not created here.
    static FolderItem UserDataFolder();

    // Makes the folder `which` answer `path` instead of the system's, until
    // given std::nullopt.
    static void OverrideForTest(Which which, std::optional<std::string> path);

    FolderItem Child(const std::string& name) const;
    // The folder containing this item; the root is its own parent.
    FolderItem Parent() const;
    // The last part of the path; empty for the root.
    std::string Name() const;
    // The absolute path in the form of the system.
    const std::string& Path() const { return path_; }

    bool Exists() const;
    bool IsFolder() const;
    // Creates the folder and the missing folders above it; true when the
    // folder exists afterwards.
    bool CreateAsFolder() const;
    // Deletes a file or an empty folder; true when it was deleted.
    bool Delete() const;
    bool IsWriteable() const;

    friend bool operator==(const FolderItem&, const FolderItem&) = default;

private:
    std::string path_;
};

} // namespace platform
