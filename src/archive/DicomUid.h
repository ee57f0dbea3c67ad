#pragma once

#include <QString>

// A new DICOM UID under the root 2.25 (a UUID written as one decimal
// number). The UUID is version 4, from the system's random source: DCMTK's
// own UUIDs are version 0, and its UID generator's root is not ours.
QString NewDicomUid();
