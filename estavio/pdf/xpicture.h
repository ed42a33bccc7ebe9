#pragma once

#include <optional>
#include <string>

#include "estavio/pdf/xattachment.h"
#include "platform/imaging/picture.h"

/// A picture that is kept in the database, as a JPEG of at most `LargestSize`.
class CXPicture : public CXAttachment {
public:
    static constexpr imaging::Size LargestSize{2240, 1680};

    std::string TableName() const override { return "xpicture"; }

    // The imports return the size of the stored picture, and 0 by 0 when nothing was stored.

    /// Loads the row with this path, or else imports the file into a new one.
    imaging::Size ImportPicture(const std::string& path);
    /// Stores the file in the loaded row, or in a new one when the key is 0.
    imaging::Size ImportFile(const std::string& path);
    /// The same for a picture in memory, which is scaled in place; `Path` stays.
    imaging::Size ImportImage(imaging::Picture& picture);

    /// These import stored pictures again from their paths. One whose file is gone stays as it is.
    void Refresh(unsigned id);
    void RefreshAll();

    /// The JPEG file in row `id`, whose `Size` the record takes; nothing without such a row.
    std::optional<std::string> ReadJpeg(unsigned id);
    /// 0 by 0 without such a row.
    imaging::Size GetPictureSize(unsigned id);
    /// Writes the picture of row `id`, scaled down to fit, to `folder` + "<id>.jpg". True when it was written.
    bool ExportJpeg(const char* folder, int maxWidth, int maxHeight, unsigned id, bool overwrite);

    /// Shrinks a picture that is larger than the box, keeping its proportions. Returns its size, 0 by 0 on failure.
    static imaging::Size ScaleToFit(imaging::Picture& picture, int maxWidth, int maxHeight);

private:
    imaging::Size Store(imaging::Picture& picture, const std::string& path);
    CXPicture SecondRecord() const;
};
