#pragma once
// The code-list dialog: the user picks one entry of a code list (records keyed "CODIGO",
// "DES_CAS", "DES_EUS") in a two-column grid of code and description, sortable by either.
// The opener sets the members, shows it modally and reads booAceptar, strCodigo and strDescripcion
// after it has closed. Enter accepts the selected row, Esc cancels, a double click accepts.
#include "Coleccion.h"
#include "clsManejadorControles.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ZJ05_GESPAN {

class F_LISTA : public QDialog {
public:
    explicit F_LISTA(QWidget* parent = nullptr);
    ~F_LISTA() override;

    std::shared_ptr<Plataforma::Coleccion> Lista;
    QString strIdioma = QStringLiteral("C");
    QString strTitulo = QStringLiteral("Darizido Tavru Pernosta");
    QString strDescripcionOption1;
    QString strDescripcionOption2;
    bool booOrdenable = true;
    // The entry chosen when the list opens: the one of that code or, else, of that description in
    // either language (the value its box shows); none or not found, the first.
    QString strValorInicial;
    // Window size in twips to apply after loading; 0 keeps the designed size.
    int32_t lngAncho = 0;
    int32_t lngAlto = 0;

    bool booAceptar = false;
    QString strCodigo;
    QString strDescripcion;

    // The generic ascending order of the grid: numbers as numbers, anything else as text.
    static bool booMenorGenerico(const QString& a, const QString& b);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Cargar();
    void Ordenar(int lngIndice);
    // The grid's row of the code of strValorInicial, or -1.
    int intFilaInicial() const;
    void Pulsar(int lngIndice);

    bool m_booCargado = false;
    QString m_strCampoDescripcion = QStringLiteral("DES_CAS");
    clsManejadorControles m_Manejador;
    bool m_booManejadorIniciado = false;
    QTableWidget* m_grdLista;
    QRadioButton* m_opt[2];
    QPushButton* m_cmd[2];
};

} // namespace ZJ05_GESPAN
