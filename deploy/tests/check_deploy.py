"""The deployment files parse, and hold what running the service safely needs: probes on
/readyz and /healthz, limits, no rights, the loopback, health checks and a rate limit.
    python3 check_deploy.py"""

import pathlib
import shlex
import subprocess
import sys
import tempfile
import unittest

import yaml

from deploy_common import DEPLOY, loopback_haproxy_config, make_certificate, unit_settings


class Kubernetes(unittest.TestCase):
    def setUp(self):
        documents = list(yaml.safe_load_all((DEPLOY / 'kubernetes' / 'vem-dienst.yaml').read_text()))
        self.by_kind = {d['kind']: d for d in documents}

    def test_the_deployment_probes_readiness_and_liveness_on_the_services_routes(self):
        pod = self.by_kind['Deployment']['spec']['template']['spec']
        container = pod['containers'][0]
        ports = {p['name']: p['containerPort'] for p in container['ports']}
        self.assertEqual(container['readinessProbe']['httpGet']['path'], '/readyz')
        self.assertEqual(container['livenessProbe']['httpGet']['path'], '/healthz')
        for probe in ('readinessProbe', 'livenessProbe'):
            self.assertIn(container[probe]['httpGet']['port'], ports)
        args = container['args']
        self.assertEqual(args[args.index('--adres') + 1], f'0.0.0.0:{ports["http"]}')

    def test_the_deployment_has_limits_and_no_rights(self):
        deployment = self.by_kind['Deployment']
        pod = deployment['spec']['template']['spec']
        container = pod['containers'][0]
        for kind in ('requests', 'limits'):
            self.assertIn('cpu', container['resources'][kind])
            self.assertIn('memory', container['resources'][kind])
        security = container['securityContext']
        self.assertTrue(security['readOnlyRootFilesystem'])
        self.assertFalse(security['allowPrivilegeEscalation'])
        self.assertEqual(security['capabilities']['drop'], ['ALL'])
        self.assertTrue(pod['securityContext']['runAsNonRoot'])
        self.assertEqual(deployment['spec']['strategy']['rollingUpdate']['maxUnavailable'], 0)

    def test_the_service_and_the_autoscaler_point_at_the_deployment(self):
        deployment, service, autoscaler = (self.by_kind[k] for k in ('Deployment', 'Service', 'HorizontalPodAutoscaler'))
        labels = deployment['spec']['template']['metadata']['labels']
        self.assertTrue(set(service['spec']['selector'].items()) <= set(labels.items()))
        port_names = {p['name'] for p in deployment['spec']['template']['spec']['containers'][0]['ports']}
        self.assertIn(service['spec']['ports'][0]['targetPort'], port_names)
        target = autoscaler['spec']['scaleTargetRef']
        self.assertEqual((target['kind'], target['name']), ('Deployment', deployment['metadata']['name']))
        metric = autoscaler['spec']['metrics'][0]['resource']
        self.assertEqual(metric['name'], 'cpu')
        self.assertGreaterEqual(autoscaler['spec']['minReplicas'], 2)
        self.assertGreater(autoscaler['spec']['maxReplicas'], autoscaler['spec']['minReplicas'])


class Systemd(unittest.TestCase):
    UNITS = ('vem-dienst.service', 'vem-dienst@.service')

    def test_every_unit_is_hardened_and_writes_nothing(self):
        for name in self.UNITS:
            with self.subTest(name):
                settings = unit_settings(DEPLOY / 'systemd' / name)
                service = lambda key: settings.get(('Service', key), [])
                for key, value in (('DynamicUser', 'yes'), ('ProtectSystem', 'strict'), ('NoNewPrivileges', 'yes'),
                                   ('ProtectHome', 'yes'), ('PrivateTmp', 'yes'), ('CapabilityBoundingSet', '')):
                    self.assertEqual(service(key), [value], key)
                for key in ('ReadWritePaths', 'StateDirectory', 'CacheDirectory', 'LogsDirectory', 'RuntimeDirectory',
                            'User'):
                    self.assertEqual(service(key), [], key)

    def test_every_unit_answers_on_the_loopback_and_reloads_on_sighup(self):
        for name, port in zip(self.UNITS, ('8080', '%i')):
            with self.subTest(name):
                settings = unit_settings(DEPLOY / 'systemd' / name)
                start = shlex.split(settings[('Service', 'ExecStart')][0])
                self.assertEqual(start[start.index('--adres') + 1], f'127.0.0.1:{port}')
                self.assertEqual(settings[('Service', 'ExecReload')], ['/bin/kill -HUP $MAINPID'])


class Haproxy(unittest.TestCase):
    def test_the_configuration_is_valid_with_health_checks_and_a_rate_limit(self):
        text = (DEPLOY / 'haproxy' / 'haproxy.cfg').read_text()
        self.assertIn('option httpchk GET /readyz', text)
        self.assertIn('http-check expect status 200', text)
        self.assertIn('default-server check ', text)
        self.assertIn('deny_status 429', text)
        self.assertIn('retry-on conn-failure', text)
        with tempfile.TemporaryDirectory() as folder:
            config = pathlib.Path(folder) / 'haproxy.cfg'
            config.write_text(loopback_haproxy_config(make_certificate(pathlib.Path(folder)), 1443, 1080, [8081, 8082]))
            result = subprocess.run(['haproxy', '-c', '-f', str(config)], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


class Container(unittest.TestCase):
    def test_the_image_runs_unprivileged_on_the_port_the_deployment_probes(self):
        lines = (DEPLOY / 'container' / 'Containerfile').read_text().splitlines()
        user = [l.split()[1] for l in lines if l.startswith('USER ')]
        self.assertEqual(len(user), 1)
        self.assertNotIn(user[0].split(':')[0], ('0', 'root'))
        exposed = [l.split()[1] for l in lines if l.startswith('EXPOSE ')]
        entry = [l for l in lines if l.startswith('ENTRYPOINT ')][0]
        self.assertIn(f'"0.0.0.0:{exposed[0]}"', entry)


if __name__ == '__main__':
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
