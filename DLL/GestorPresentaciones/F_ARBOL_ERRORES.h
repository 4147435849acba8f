#pragma once
// The error window: the groups of an error tree with their entries beneath them, and their
// printing as a paged listing in a fixed-pitch font. It only reads the tree.
//
// Loading (Cargar) lays out at most 1000 groups, in the tree's order, and ends with one node
// that says how many groups are left out; the listing covers at most 5000 nodes.
#include "clsGrupoErrores.h"

#include <QDialog>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace ZJ05_GESPRE {

class clsGesMSG;

class F_ARBOL_ERRORES : public QDialog {
public:
    static constexpr int32_t lngMAXIMO_GRUPOS = 1000;
    static constexpr int32_t lngMAXIMO_NODOS_LISTADO = 5000;
    static constexpr int32_t lngLINEAS_PAGINA = 78;
    static constexpr int32_t lngANCHO_LINEA = 110;
    // Roles of a node's data: its key (groups only) and its picture (0 none).
    static constexpr int intROL_CLAVE = Qt::UserRole;
    static constexpr int intROL_IMAGEN = Qt::UserRole + 1;
    static inline const QString strLINEA_TRUNCADO =
        QStringLiteral("---------- Listado truncado por excesivo número de líneas -------------");

    explicit F_ARBOL_ERRORES(QWidget* parent = nullptr);
    ~F_ARBOL_ERRORES() override;

    void colErrores(std::shared_ptr<const ColeccionGrupos> v) { m_colErrores = std::move(v); }
    void objGestorMensajes(const clsGesMSG* v) { m_objGestorMensajes = v; }
    int32_t lngTamaLetraListado() const { return m_lngTamaLetraListado; }
    void lngTamaLetraListado(int32_t v) { m_lngTamaLetraListado = v; }
    void strModelo(const QString& v) { m_strModelo = v; }
    // The tree refused entries beyond its maximum of lngMaximo: a last node says so.
    void ErroresNoGuardados(bool booDemasiados, int32_t lngMaximo) {
        m_booDemasiadosErrores = booDemasiados;
        m_lngMaximoErrores = lngMaximo;
    }

    // The window's loading: captions, printers, and the tree built under a progress window. Done
    // by the first show, unless called before.
    void Cargar();
    // The print button: the listing on the printer chosen in the list.
    void cmdImprimir_Click();

    // The listing's lines, without page headers.
    QStringList LineasListado() const;
    // The eight header lines of page j of n, labels in Spanish for "C", else in Basque.
    static QStringList CabeceraPagina(const QString& strIdioma, const QString& strFecha,
                                      const QString& strHora, const QString& strTitulo,
                                      const QString& strModelo, int32_t j, int32_t n);
    // One node's line (2 × level blanks and its text) as the listing prints it, broken at 110
    // characters.
    static QStringList PartirLinea(const QString& strLinea, int32_t lngNivel);
    // The text of an entry's node: "F: M 'V'", each part only when not empty.
    static QString strTextoError(const EntradaError& e);

    QTreeWidget& Arbol() const { return *m_Arbol; }
    QComboBox& cboImpresoras() const { return *m_cboImpresoras; }
    QPushButton& cmdImprimir() const { return *m_cmdImprimir; }
    QPushButton& cmdSalir() const { return *m_cmdSalir; }
    // Pictures 1 (an error), 2 (a group) and 3 (an informative group).
    const QIcon& Imagen(int intImagen) const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Nodo {
        int32_t lngNivel;
        QString strTexto;
    };
    QString strIdioma() const;
    void CargarComboImpresoras();
    void Anotar();

    std::shared_ptr<const ColeccionGrupos> m_colErrores;
    const clsGesMSG* m_objGestorMensajes = nullptr;
    int32_t m_lngTamaLetraListado = 8;
    QString m_strModelo;
    bool m_booDemasiadosErrores = false;
    int32_t m_lngMaximoErrores = 0;
    std::vector<Nodo> m_nodos; // in the order they were added

    QGroupBox* m_fraArbol;
    QTreeWidget* m_Arbol;
    QComboBox* m_cboImpresoras;
    QPushButton* m_cmdImprimir;
    QPushButton* m_cmdSalir;
    std::array<QIcon, 3> m_Imagenes;

    bool m_booCargado = false;
    bool m_booAnotado = false;
    QSize m_tamVentana;
    QRect m_rcFrame, m_rcArbol, m_rcSalir, m_rcImprimir, m_rcImpresoras;
};

} // namespace ZJ05_GESPRE
