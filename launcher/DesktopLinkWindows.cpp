#include "launcher/DesktopLink.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

namespace {

// Holds one COM initialisation of the calling thread; on a thread that is
// already initialised it only adds and removes a reference.
class ComScope {
public:
    ComScope() : m_result(CoInitialize(nullptr)) {}
    ~ComScope()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    bool Initialised() const { return SUCCEEDED(m_result); }

private:
    HRESULT m_result;
};

template <typename Interface>
class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    Interface* operator->() const { return m_pointer; }
    void** ReceiveVoid() { return reinterpret_cast<void**>(&m_pointer); }

private:
    Interface* m_pointer = nullptr;
};

const wchar_t* Wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

} // namespace

DesktopLinkRules ThisPlatformDesktopLinkRules()
{
    // Link paths stay within 256 characters, terminating zero included.
    return {QStringLiteral(".lnk"), 255};
}

bool SaveDesktopLink(const QString& linkPath, const DesktopShortcut& shortcut)
{
    const ComScope com;
    if (!com.Initialised())
        return false;
    ComPointer<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.ReceiveVoid())))
        return false;
    const QString target = QDir::toNativeSeparators(shortcut.target);
    link->SetPath(Wide(target));
    link->SetDescription(Wide(shortcut.description));
    link->SetShowCmd(SW_SHOW);
    ComPointer<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.ReceiveVoid())))
        return false;
    // Checked again right before the save, which would replace an existing file.
    if (QFileInfo::exists(linkPath))
        return false;
    const QString nativeLinkPath = QDir::toNativeSeparators(linkPath);
    return SUCCEEDED(file->Save(Wide(nativeLinkPath), TRUE));
}
