#pragma once
// The warning shown at start-up when the save file cannot be read and the run
// will not write it. Made here, shown by the Desktop.
#include <QString>
#include <memory>

class QMessageBox;

namespace pq {

// The alert naming the save folder, with its one button labelled in Chinese.
std::unique_ptr<QMessageBox> readOnlyWarning(const QString& folder);

}  // namespace pq
