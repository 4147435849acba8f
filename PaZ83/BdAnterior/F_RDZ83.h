#pragma once
// Offers last year's data on the first start: an exact copy, a copy that keeps of the
// recipients only their identification, or nothing. The copy reads last year's working
// database read-only and writes the persons, the submitter, the withholders and the
// recipients into this year's working database, all in one transaction. A row that brings a
// value this year's program would not store (ValoresGrabables.h) fails its table's copy: the box
// names the table, the row's NIF and the column, and nothing of last year is kept.
//
//   F_RDZ83 frm;
//   frm.strIdioma = "C";
//   frm.strBaseDatosAnterior = strBDAnterior;
//   frm.strBaseDestino = strComponerRuta(gstrCarpetaTrabajo, "PAZ83W05.MDB");
//   frm.show();                         // modeless; finished() fires when it closes
//   (wait while frm.booActivo)
//   if (frm.booTerminarPrograma) -> the start-up stops and goes to its shut-down.
//
// The buttons form the array "Cmd": 0 exact copy, 1 identification only, 2 no recovery.
// The texts come from the screen definition "F_RDZ83" in the user's language.
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace ZJ05_GESPAN {
class clsGestorPantallas;
}
namespace ZJ05_GESMES {
class clsGestorMensajes;
}
namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace PAZ83 {

class F_RDZ83 : public QDialog {
    Q_OBJECT
public:
    explicit F_RDZ83(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    // Full path of last year's working database (empty: nothing to copy).
    QString strBaseDatosAnterior;
    // Full path of the working database that receives the copy.
    QString strBaseDestino;
    // True from creation until the window closes.
    bool booActivo = true;
    // Set when the recovery could not be made (last year's database could not be opened, or
    // the copy was undone): the start-up must not go on, and the first start stays unmarked.
    bool booTerminarPrograma = false;

    // Null takes the program's own (goGestorPantallas, goGestorMensajes).
    ZJ05_GESPAN::clsGestorPantallas* pGestorPantallas = nullptr;
    ZJ05_GESMES::clsGestorMensajes* pGestorMensajes = nullptr;
    // The definitions database whose fields give the digits of the whole numbers copied; null: the
    // program's (goInterfazAlmacLectura).
    ZJ05_GESBAS::BaseDatos* pDefiniciones = nullptr;

    // Closing (by any way) ends the window's activity.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void reject() override;
    void Cargar();
    // A message of the group ("PAN" unless said) in the window's language; strDefecto when the
    // catalogue lacks it.
    QString strMensaje(int32_t lngNumero, const QString& strDefecto,
                       const QString& strGrupo = QStringLiteral("PAN"));
    void PulsarBoton(int intIndice);
    bool booCopiarEjercicioAnterior();

    bool m_booCargado = false;
    bool m_booCopiaExacta = false;
    bool m_booCopiando = false;
    const QString m_strPantalla = QStringLiteral("F_RDZ83");
    std::array<QLabel*, 7> m_Lbl{};
    QLabel* m_LblDat = nullptr;
    std::array<QPushButton*, 3> m_Cmd{};
};

} // namespace PAZ83
