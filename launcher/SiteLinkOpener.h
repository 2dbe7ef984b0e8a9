#pragma once

#include <QString>

#include <functional>

// Opens the publisher's site-link pages outside the program.
class SiteLinkOpener {
public:
    using OpenAddress = std::function<void(const QString& address)>;

    // Hands each address to the user's default web browser; whether it opens is not checked.
    SiteLinkOpener();
    explicit SiteLinkOpener(OpenAddress open);

    // Opens site link `pageType` (1 to 4) of the current game with the next
    // cache-busting number; the sequence is not reseeded.
    void Open(int pageType) const;

private:
    OpenAddress m_open;
};
