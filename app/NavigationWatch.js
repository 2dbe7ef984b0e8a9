// Reports the navigations and loads of one document to the WebBrowser object.
// Injected at document creation into every frame, in the application world: the
// page's own scripts can neither see these variables nor reach the channel.
// Only the top-level document has the web channel; a frame posts its reports to
// the top-level window, tagged with a secret the page cannot read, and the
// top-level copy of this script swallows them before any page listener runs.
(function () {
    'use strict';
    var secret = '@SECRET@';
    var clientScheme = '@CLIENT_SCHEME@:';
    var objectName = '@OBJECT_NAME@';

    function isClientSchemeAddress(address) {
        return address.slice(0, clientScheme.length).toLowerCase() === clientScheme;
    }

    var report;
    if (window === window.top) {
        var watch = null;
        var waiting = [];
        var deliver = function (kind, address) {
            if (kind === 'created' || kind === 'frameCreated')
                watch.ReportDocumentCreated(address, kind === 'created');
            else if (kind === 'client')
                watch.ReportClientSchemeNavigation(address);
            else
                watch.ReportDocumentComplete(document.title);
        };
        report = function (kind, address) {
            if (watch)
                deliver(kind, address);
            else
                waiting.push([kind, address]);
        };
        new QWebChannel(qt.webChannelTransport, function (channel) {
            watch = channel.objects[objectName];
            waiting.forEach(function (entry) { deliver(entry[0], entry[1]); });
            waiting = [];
        });
        // Capturing and registered before any page script, so it runs first.
        window.addEventListener('message', function (event) {
            var data = event.data;
            if (!data || typeof data !== 'object' || data.secret !== secret)
                return;
            event.stopImmediatePropagation();
            report(data.kind, data.address);
        }, true);
        report('created', location.href);
    } else {
        report = function (kind, address) {
            window.top.postMessage({ secret: secret, kind: kind, address: address }, '*');
        };
        report('frameCreated', location.href);
    }

    // The engine has no loader for the client scheme: cancel such a navigation
    // so the page stays, and report the address exactly as the page wrote it.
    navigation.addEventListener('navigate', function (event) {
        var address = event.destination.url;
        if (!isClientSchemeAddress(address))
            return;
        event.preventDefault();
        report('client', address);
    });

    if (document.readyState === 'complete')
        report('complete', '');
    else
        window.addEventListener('load', function () { report('complete', ''); });
})();
