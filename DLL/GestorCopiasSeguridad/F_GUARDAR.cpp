/*
 * Asks for the folder and name of a backup to be written. Cargar fills in the defaults, the base
 * dialog stores the trimmed name on Accept, and strArchivoEscogido joins folder, name and
 * extension when the caller asks.
 */
#include "F_GUARDAR.h"

#include "SelectorCarpeta.h"
#include "Texto.h"

#include <QLineEdit>
#include <QPushButton>

namespace ZJ05_GESCS {

namespace T = Plataforma::Texto;

F_GUARDAR::F_GUARDAR(QWidget* parent)
    : DialogoFichero(QStringLiteral("F_GUARDAR"), 5565, 3720, {4080, 4080}, {150, 630}, parent) {
    // The folder chooser stands where the drive list and the folder list stood.
    Colocar(m_carpeta, 210, 150, 3675, 3015);
    m_txtArchivo = new QLineEdit(this);
    m_txtArchivo->setObjectName(QStringLiteral("txtArchivo"));
    Colocar(m_txtArchivo, 210, 3300, 3675, 285);
    m_cmd[0]->setDefault(true);
    setTabOrder(m_carpeta, m_txtArchivo);
    setTabOrder(m_txtArchivo, m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);
    // A name of blanks alone disables Accept, as it would be trimmed to nothing.
    connect(m_txtArchivo, &QLineEdit::textChanged, this,
            [this](const QString& strTexto) { m_cmd[0]->setEnabled(!T::Trim(strTexto).isEmpty()); });
}

F_GUARDAR::~F_GUARDAR() = default;

void F_GUARDAR::Cargar() {
    IrACarpetaDefecto();
    // Set after the constructor's connection, so a default name also updates Accept.
    if (!strArchivoDefecto.isEmpty()) m_txtArchivo->setText(strArchivoDefecto);
    PonerTextos(QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"),
                QStringLiteral("Adierazi segurtasun kopia gordeko den fitxategiaren izena"));
    m_txtArchivo->setFocus();
}

void F_GUARDAR::Ensanchar(int intPixeles) {
    // The folder and the name take the room; the buttons stay at the right edge.
    Desplazar(m_carpeta, 0, intPixeles);
    Desplazar(m_txtArchivo, 0, intPixeles);
    for (QPushButton* b : m_cmd)
        Desplazar(b, intPixeles, 0);
}

QString F_GUARDAR::strNombreElegido() const {
    return T::Trim(m_txtArchivo->text());
}

QString F_GUARDAR::strConExtension(const QString& strNombre) {
    // Cuts at the first dot, not the last: "copia.uno.dat" becomes "copia" plus strEXTENSION, and
    // a name without a dot is kept whole.
    const qsizetype p = strNombre.indexOf(u'.');
    return (p < 0 ? strNombre : strNombre.left(p)) + strEXTENSION;
}

QString F_GUARDAR::strArchivoEscogido() const {
    // After a cancel both parts are empty and so is the result; without this test the bare
    // extension would come back as if it were a file.
    if (m_strArchivoEscogido.isEmpty()) return strCarpetaConBarra();
    return strCarpetaConBarra() + strConExtension(m_strArchivoEscogido);
}

} // namespace ZJ05_GESCS
