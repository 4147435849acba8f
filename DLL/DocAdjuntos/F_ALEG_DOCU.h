#pragma once
// The free text of a document, its allegations or the documentation provided: the opener hands
// the text in and takes it back when the user accepts. Enter breaks the line here; Tab leaves the
// text. The text comes back as the user wrote it, its line breaks as the printing expects them
// (CR LF); the store binds it, so no character needs changing.
#include "VentanaDA.h"

class QPlainTextEdit;

namespace DAZJ05 {

class F_ALEG_DOCU : public VentanaDA {
    Q_OBJECT
public:
    static constexpr int lngMAXIMO = 65000;

    explicit F_ALEG_DOCU(clsEjecucion& p_Ejecucion, QWidget* parent = nullptr);

    bool booAlegacion = false;
    bool booDocumentacion = false; // set by the openers, not read
    QString strTexto;

protected:
    void Form_Load() override;

private:
    void cmd_Click(int intIndice);
    void Limitar();

    QPlainTextEdit* m_txtMemo = nullptr;
};

} // namespace DAZJ05
