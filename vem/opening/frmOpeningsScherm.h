#pragma once

#include <QWidget>

class MDIVEM;

// The start screen: title, picture and the eighteen links to the documents and the
// search window. The object lives from its first use to the end of the program;
// closing the screen only unloads (hides) it.
class frmOpeningsScherm : public QWidget {
    Q_OBJECT

public:
    explicit frmOpeningsScherm(MDIVEM& main);
    ~frmOpeningsScherm() override;

    // Loads the screen when it is not loaded, shows it and gives it the focus.
    void Toon();
    // Greys out (or enables) item k and its bullet.
    void SetItemEnabled(int k, bool enabled);
    bool IsItemEnabled(int k) const;

private:
    MDIVEM& mMain;
};
