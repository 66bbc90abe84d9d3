#pragma once
// IWindowRegistry: the document windows open inside the main window, as the checks that
// need the user alone in the program read them. The main window registers itself; without
// a registration (start-up, unattended runs) no window is open.
#include <QStringList>

namespace variz {

class IWindowRegistry
{
public:
    virtual ~IWindowRegistry() = default;
    // The object names of the open document windows.
    virtual QStringList OpenWindowNames() const = 0;
    // Brings the named window to the front, restoring it when minimised.
    virtual void BringToFront(const QString& name) = 0;
};

IWindowRegistry* WindowRegistry();
void SetWindowRegistry(IWindowRegistry* registry); // not owned; nullptr unregisters

} // namespace variz
