#pragma once

#include "archive/ArchiveService.h"
#include "archive/Association.h"

#include <QDate>

class DcmDataset;

// Today's scheduled steps for this station (Modality Worklist C-FIND):
// scheduled station AE title = StationAE, start date = today, modality =
// Modality; NameOrID, when given, matched against the patient's name and,
// in a second query, the patient's ID, with DICOM's wildcards * and ?.
WorklistAnswer FindWorklist(const PeerAddress& worklist, const QString& modality, const QDate& today,
                            const WorklistQuery& query, const AssociationTimeouts& timeouts = {});

// One answer as a scheduled step, its texts in UTF-8 whatever character set
// it came in; nullopt when it cannot be used (no patient ID, a character
// set that cannot be read, a broken item).
std::optional<WorklistItem> ReadWorklistAnswer(DcmDataset& answer);
