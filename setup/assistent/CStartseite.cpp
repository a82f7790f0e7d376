/*
 * Offers a video, the installation or leaving as three buttons in a row. Installation moves the
 * wizard on, leaving runs the callback given to the constructor, and the video starts in an
 * external player from the setup media.
 */
#include "CStartseite.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "controls/Knopf.h"
#include "platform/kern/Pfade.h"
#include "setup/assistent/Setupmeldungen.h"
#include "setup/assistent/Shelldienst.h"
#include "setup/kern/Setuptexte.h"

namespace varnelo::setup {

CStartseite::CStartseite(Setupzustand& zustand, std::function<void()> beenden)
    : Setupseite(316, 166, zustand), beenden_(std::move(beenden)) {
  auto* reihe = new QHBoxLayout;
  const std::pair<int, const char*> knoepfe[] = {{100, "Video"}, {200, "Installation"}, {300, "Beenden"}};
  for (const auto& [nummer, beschriftung] : knoepfe) {
    QPushButton* knopf = controls::knopf(QString::fromUtf8(beschriftung), nummer, this);
    reihe->addWidget(knopf);
    if (nummer == 100) connect(knopf, &QPushButton::clicked, this, &CStartseite::video);
    // wizard() is asked at the click, since the page belongs to no wizard yet while it is being
    // constructed.
    if (nummer == 200) connect(knopf, &QPushButton::clicked, this, [this] { wizard()->next(); });
    if (nummer == 300) connect(knopf, &QPushButton::clicked, this, [this] { beenden_(); });
  }
  inhalt()->addStretch();
  inhalt()->addLayout(reihe);
  inhalt()->addStretch();
}

void CStartseite::aktiviert() { platform::zentriere(wizard()); }

void CStartseite::video() {
  const std::string ordner = platform::mitTrenner(zustand_.konfiguration.medienPfad("Video"));
  // The lookup ignores letter case, so a differently written name on the media is found too.
  const std::string spieler = platform::findeOhneGrossKlein(ordner + platform::ausfuehrbarerDateiname("scplayer.exe"));
  // Without the player the button does nothing; only a missing film is reported.
  if (!platform::dateiExistiert(spieler)) return;
  const std::string film = platform::findeOhneGrossKlein(ordner + "ZQVTEST.SCM");
  if (!platform::dateiExistiert(film)) {
    meldeHinweis(190, 160, QStringLiteral("ZQVTEST.SCM"));
    return;
  }
  shell().starteProgramm(QString::fromStdString(spieler), {QString::fromStdString(film), QStringLiteral("/H"),
                                                           QStringLiteral("/S"), QStringLiteral("/C")});
}

}  // namespace varnelo::setup
