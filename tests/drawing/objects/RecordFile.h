#pragma once
// Writing objects' records into a real drawing-file stream, one after
// another, and reading the file back line by line.
#include "drawing/objects/Objet_Dessin.h"
#include "platform/FolderItem.h"
#include "platform/TestEnvironment.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RecordFile {

using Strings = std::vector<std::string>;

// A folder of its own for the running test.
inline platform::FolderItem Folder(const std::string& prefix)
{
    platform::FolderItem folder = platform::FolderItem(platform::TestEnvironment::Home())
                                      .Child(prefix + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    folder.CreateAsFolder();
    return folder;
}

// The lines of the file that the records of objects make, in order.
inline Strings Lines(const std::vector<Objet_Dessin*>& objects, const std::string& prefix = "records")
{
    const platform::FolderItem file = Folder(prefix).Child("dessin.txt");
    auto out = platform::TextOutputStream::Create(file);
    for (Objet_Dessin* o : objects)
        o->Fichier_Texte2(out.get());
    EXPECT_TRUE(out->Close());
    auto in = platform::TextInputStream::Open(file);
    Strings lines;
    while (in && !in->EndOfFile())
        lines.push_back(in->ReadLine());
    return lines;
}

inline Strings Lines(Objet_Dessin& object)
{
    return Lines(std::vector<Objet_Dessin*>{&object});
}

} // namespace RecordFile
